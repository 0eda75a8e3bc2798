#pragma once

#include <allegro5/keycodes.h>

#include "world/play_state.hpp"

// An arrow key and the neighbour cell it points at, in the order of the
// directions (world/play_state): left, right, up, down.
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

// Where the motion takes the head in one step: a cell, or a pixel.
struct CellStep {
    int d_col;
    int d_row;
};
CellStep motion_step(const Snake& snake);
// The cell the head's move goes into, from the cell it began in: through
// an open edge, the cell at the other side of the board. The head's own
// cell while it stands.
void cell_ahead(const Snake& snake, bool open, int& col, int& row);
// A cell and a step from it: through an open edge, the cell at the other
// side of the board.
void step_cell(int& col, int& row, CellStep step, bool open);
// Whether the classic's edges let the head through.
bool edges_open(const PlayState& play);
// The head stands still; the locks stay.
void stop_snake(Snake& snake);
// No direction refused any more.
void unlock_turns(Snake& snake);

// The head: arrow keys into a heading, one pixel a frame, one cell a move.
void update_head_cell(Snake& snake);
// Keeps the arrows pressed since the last poll for the boundaries to come,
// while the play goes on and remembers turns.
void remember_turns(const PlayState& play, Snake& snake, const InputRecord& input);
void forget_turns(Snake& snake);
// The arrows held at a cell boundary, the turn remembered for it among
// them, decide the heading.
void read_steering_keys(Snake& snake, const InputRecord& input);
// Whether the arrow counts as held at this frame's boundary.
bool arrow_held(const Snake& snake, const InputRecord& input, const ArrowKey& arrow);
void advance_head(Snake& snake, bool open);
// The head as the picture shows it once it has moved, grown by `grown`.
void note_head(const Snake& snake, int grown, SnakeScene& seen);
void finish_move(Snake& snake);
