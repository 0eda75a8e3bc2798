#pragma once

#include "play/play_state.hpp"

void update_classic_food(PlayState& play);
void pick_up_item(PlayState& play);
void eat_food(PlayState& play);
