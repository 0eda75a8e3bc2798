#pragma once

#include "world/play_state.hpp"

// One step of play, in four: the input record of the poll, the rules, the
// picture, its present. Most steps are a whole frame; a frame that its
// rhythm holds, or that waits for a key, takes several. False once the
// player has left (Esc, the window closed, or a finished labyrinth game
// confirmed).
bool run_frame(PlayState& play);
// The same step with no picture drawn: the rules, their sounds and rests,
// and the present at the step clock's refresh, the screen left as it is. A
// play stepped so ends as it would with every picture drawn; what its
// steps cost is the rules' alone.
bool run_frame_unseen(PlayState& play);
void run_frame_loop(PlayState& play);
