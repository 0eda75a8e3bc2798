#pragma once

#include "world/play_state.hpp"
#include "world/step_asks.hpp"

// The classic food: as many pieces as the options ask for, each placed
// where the generator says as soon as it is missing, and shown where it
// lies.
void update_classic_food(PlayState& play);
void pick_up_item(PlayState& play, StepAsks& asks);
// The bite of `snake`, one of the play's.
void eat_food(PlayState& play, Snake& snake, StepAsks& asks);
