#pragma once

#include "world/play_state.hpp"
#include "world/step_asks.hpp"

// A step of one snake's move, the same for every snake of a play: its body
// marked where it stands and written down for the picture, its head a
// pixel on, its bite, and the segment to come.
// The head is shown grown by `head_grown`.
void move_snake(PlayState& play, Snake& snake, SnakeScene& seen, int head_grown, StepAsks& asks);
