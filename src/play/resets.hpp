#pragma once

#include "play/play_state.hpp"

// Blocks until Enter or Esc; an Enter already down in the frame's poll
// ends it at once. Draws nothing: the screen keeps the last frame.
void wait_for_enter();
// The rhythm of a frame: a 3 ms rest while the snake moves (or stands
// frozen by an outcome), a 1 ms rest while it waits for a key.
constexpr double MOVING_FRAME_REST = 0.003;
void pace_frame(PlayState& play);

void restart_classic_play(PlayState& play);
// After the wait that closes a labyrinth outcome. False when the game is
// over and the loop must end.
bool continue_after_outcome(PlayState& play);
void restart_level(PlayState& play);

// The countdown every labyrinth attempt but a resumed one starts with.
int level_allowance(int level_number);
