#pragma once

#include <allegro5/keycodes.h>

#include "play/play_state.hpp"

// An arrow key and the neighbour cell it points at, in the order every
// rule tests them: left, right, up, down.
struct ArrowKey {
    int key;
    int d_col;
    int d_row;
};

constexpr ArrowKey ARROW_KEYS[] = {
    {ALLEGRO_KEY_LEFT, -1, 0},
    {ALLEGRO_KEY_RIGHT, 1, 0},
    {ALLEGRO_KEY_UP, 0, -1},
    {ALLEGRO_KEY_DOWN, 0, 1},
};

// The head: arrow keys into a heading, one pixel a frame, one cell a move.
void update_head_cell(PlayState& play);
void read_steering_keys(PlayState& play);
void advance_head(PlayState& play);
void draw_head(const PlayState& play);
void finish_move(PlayState& play);
