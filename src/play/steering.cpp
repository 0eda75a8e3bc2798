#include "play/steering.hpp"

void update_head_cell(PlayState&) {}
void read_steering_keys(PlayState&) {}
void advance_head(PlayState&) {}
void draw_head(const PlayState&) {}
void finish_move(PlayState&) {}
