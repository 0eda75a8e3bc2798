#pragma once

#include "world/play_state.hpp"

// One step of play, in four: the input record of the poll, the rules, the
// picture, its present. Most steps are a whole frame; a frame that its
// rhythm holds, or that waits for a key, takes several. False once the
// player has left (Esc, the window closed, or a finished labyrinth game
// confirmed).
bool run_frame(PlayState& play);
void run_frame_loop(PlayState& play);
