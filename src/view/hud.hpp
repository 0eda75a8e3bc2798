#pragma once

// What the frame draws into the side column every frame.
void draw_clock(const int* clock_seconds, int clock_running);
// Draws the labyrinth's items and food and counts them into `total`.
void draw_items(int& total);
void draw_lives_row(int lives);
void draw_level_caption(int level_number);
void draw_length_counter(int length);
// The glow and burst of a lost life, or the shadow of a cleared level.
void draw_life_effects(int outcome, int lives, int banner_frames);
