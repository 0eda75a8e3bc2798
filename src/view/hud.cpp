#include "view/hud.hpp"

void draw_clock(const int*, int) {}
void draw_items(int&) {}
void draw_lives_row(int) {}
void draw_level_caption(int) {}
void draw_length_counter(int) {}
void draw_life_effects(int, int, int) {}
