#pragma once

#include "world/play_state.hpp"

// The banner grows for this many frames; then the loop waits for Enter,
// except after a lost life, whose display lasts past LIFE_DISPLAY_FRAMES.
constexpr int BANNER_GROWTH_FRAMES = 80;
constexpr int LIFE_DISPLAY_FRAMES = 250;

void freeze_snake(PlayState& play);
void test_key_collision(PlayState& play);
void test_classic_collision(PlayState& play);
void crash_classic(PlayState& play);
void update_outcome(PlayState& play);
void draw_outcome_banner(PlayState& play);
void update_lives(PlayState& play);
