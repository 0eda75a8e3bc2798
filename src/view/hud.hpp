#pragma once

#include "world/board.hpp"

// What a picture of play draws into the side column.
void draw_clock(int clock_seconds, int clock_running);
// The labyrinth's items and food on `board`, and their counts.
void draw_items(const BoardCells& board, int item_count, int food_count);
void draw_lives_row(int lives);
void draw_level_caption(int level_number);
void draw_length_counter(int length);
// The glow and burst of a lost life, or the shadow of a cleared level.
void draw_life_effects(int outcome, int lives, int banner_frames);
