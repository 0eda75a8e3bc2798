#pragma once

#include "play/computer_snake.hpp"
#include "world/input_record.hpp"
#include "world/play_state.hpp"

// What snake `snake` of the play sees at its cell boundary: the board, the
// food and every snake still on it, where a player sees them.
void see_play(const PlayState& play, int snake, ComputerSight& sight);

// The input record a computer snake steers by: at its cell boundary, the
// arrow of the way it picks held, as a player would hold it; nothing
// between two boundaries.
InputRecord computer_input(PlayState& play, int snake);
