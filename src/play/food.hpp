#pragma once

#include "world/play_state.hpp"

void update_classic_food(PlayState& play);
// Whether update_classic_food will place the food where rand() says, and
// so draw it where nobody can tell beforehand.
bool classic_food_to_place(const PlayState& play);
void pick_up_item(PlayState& play);
void eat_food(PlayState& play);
