#include "play/outcomes.hpp"

void freeze_snake(PlayState&) {}
void test_key_collision(PlayState&) {}
void test_classic_collision(PlayState&) {}
void crash_classic(PlayState&) {}
void update_outcome(PlayState&) {}
void draw_outcome_banner(PlayState&) {}
void update_lives(PlayState&) {}
