#pragma once

#include "world/input_record.hpp"
#include "world/play_state.hpp"
#include "world/step_asks.hpp"

// A classic game of several snakes, played in rounds. Every snake moves,
// turns, grows and crashes by the rules of the one snake alone, all of them
// in one step; a crashed snake collapses and leaves the board, and the last
// one moving wins the round.

// The rules of one step for every snake, up to the outcome: a round over
// once fewer than two snakes move (with one player, once the player's
// snake no longer moves).
void run_contest_rules(PlayState& play, const InputRecord& input, StepAsks& asks);

// Enter after a round: every snake back at its start, the board set up
// afresh, the rounds won kept.
void start_next_round(PlayState& play);
