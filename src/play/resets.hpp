#pragma once

#include <vector>

#include "world/play_state.hpp"
#include "world/step_asks.hpp"

// The rhythm of a frame: a 3 ms rest while the snake moves (or stands
// frozen by an outcome), a 1 ms rest while it waits for a key, both kept on
// the step clock, which the flips follow.
constexpr double MOVING_FRAME_REST = 0.003;
void pace_frame(PlayState& play, StepAsks& asks);

// The play record as every new play begins it, before its variant's own
// set-up: all fields 0 but the level count, the clock read now and the
// player's way of turning, and the trail tables made (the two vectors own
// them from then on).
void start_play_state(PlayState& play, int level_count, std::vector<int>& trail_x, std::vector<int>& trail_y);

// A new classic play on a board set up afresh.
void restart_classic_play(PlayState& play);
// After the wait that closes a labyrinth outcome: the next level, if the
// level was cleared. False when the game is over, lost or won, and the
// loop must end.
bool continue_after_outcome(PlayState& play);
// What every new labyrinth attempt starts from, once the board has filled;
// the head goes back to its start cell when the next frame sets the level
// up.
void start_next_attempt(PlayState& play);
void restart_level(PlayState& play);

// The countdown every labyrinth attempt but a resumed one starts with.
constexpr int level_allowance(int level_number)
{
    return LABYRINTH_BASE_SECONDS + LABYRINTH_SECONDS_PER_LEVEL * level_number;
}

// The countdown a level's first try gets: the first level comes with a
// fresh game's clock, every later one with its allowance, handed on by the
// clear before it. What a level is proven against and tested with.
constexpr int first_try_allowance(int level_number)
{
    return level_number == FRESH_PROGRESS.level ? FRESH_PROGRESS.clock_seconds : level_allowance(level_number);
}
