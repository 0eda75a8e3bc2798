#pragma once

#include "play/play_state.hpp"

// The head: arrow keys into a heading, one pixel a frame, one cell a move.
void update_head_cell(PlayState& play);
void read_steering_keys(PlayState& play);
void advance_head(PlayState& play);
void draw_head(const PlayState& play);
void finish_move(PlayState& play);
