#pragma once

#include "world/play_state.hpp"

// One frame of play, start to flip. False once the player has left (Esc,
// the window closed, or a finished labyrinth game confirmed); that frame is
// then not finished.
bool run_frame(PlayState& play);
void run_frame_loop(PlayState& play);
