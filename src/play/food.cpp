#include "play/food.hpp"

void update_classic_food(PlayState&) {}
void pick_up_item(PlayState&) {}
void eat_food(PlayState&) {}
