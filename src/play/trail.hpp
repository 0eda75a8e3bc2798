#pragma once

#include <vector>

#include "world/play_state.hpp"

// The body: one short history of head positions per pixel phase of a move.

// The two tables, cell_size rows of TRAIL_ENTRIES each for every snake a
// game may hold, owned by the caller
// for the whole run and filled with the head's start position so that no
// entry read before its first push can point off the board.
void allocate_trail(std::vector<int>& xs, std::vector<int>& ys, PlayState& play);

// Called by advance_head with the phase before it grows and the head's
// position before it moves: entries 0 to `length` of row `phase` shift one
// place back and (x, y) becomes entry 0.
void push_trail(Snake& snake, int phase, int x, int y);
// Where row `phase` of a snake's tables starts.
std::size_t row_start(int phase);

void clear_start_cell(Snake& snake);
void mark_body_cells(Snake& snake);
// What the picture shows of the body, before the head moves on, and of the
// segment to come, once it has.
void note_body(const Snake& snake, SnakeScene& seen);
void note_pending_segment(const Snake& snake, SnakeScene& seen);
