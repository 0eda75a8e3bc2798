#pragma once

#include "world/play_state.hpp"
#include "world/step_asks.hpp"

// The classic food: placed where the generator says, as soon as none lies
// on the board, and shown where it lies.
void update_classic_food(PlayState& play);
void pick_up_item(PlayState& play, StepAsks& asks);
void eat_food(PlayState& play, StepAsks& asks);
