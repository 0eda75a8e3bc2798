#pragma once

#include "play/play_state.hpp"

void freeze_snake(PlayState& play);
void test_key_collision(PlayState& play);
void test_classic_collision(PlayState& play);
void crash_classic(PlayState& play);
void update_outcome(PlayState& play);
void draw_outcome_banner(PlayState& play);
void update_lives(PlayState& play);
