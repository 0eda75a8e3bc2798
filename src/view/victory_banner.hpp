#pragma once

// The banner of a game won, the last level of a set cleared: its own
// picture on the sprite sheet (the words in the sheet's language), growing
// out of the board as every outcome banner grows, and once grown, under it,
// the lives and the seconds the player won with.

// The frame it has grown for, 1 to VICTORY_GROWTH_FRAMES (held there).
constexpr int VICTORY_GROWTH_FRAMES = 80;

void draw_victory_banner(int frames, int lives, int seconds_left);
