#pragma once

#include "world/board.hpp"

// How far a head gets on the board, move by move from a cell boundary: the
// searches a computer snake reads the board with. A cell here is one index,
// column by column as the board stores them.
//
// Bodies move on while a head travels, so a cell is not simply free or
// taken: it opens in a given move (the tail's cell in the next one, the
// neck's only once the whole body has passed it). A search enters a cell
// only in a move at or after the one it opens in, which is what lets a
// snake see that the way along its own tail stays open.

// A wall or a snake that lies crashed: no number of moves opens it.
constexpr int NEVER_OPEN = 1 << 20;
// Where a search did not get.
constexpr int UNREACHED = -1;

struct OpeningGrid {
    // The first move in which a head may enter each cell, 1 being the move
    // about to start; 0 for a cell open now.
    int opens_in[BOARD_CELLS];
    bool edges_open;
};

inline int cell_index(int col, int row) { return col * BOARD_ROWS + row; }
inline int cell_col(int cell) { return cell / BOARD_ROWS; }
inline int cell_row(int cell) { return cell % BOARD_ROWS; }

// Left and right, up and down are neighbours among the Directions.
inline int straight_back(int direction) { return direction ^ 1; }

// The cell beside `cell` in a Direction: through an open edge, the one at
// the other side of the board; UNREACHED beyond a closed edge.
int cell_beside(int cell, int direction, bool edges_open);

// A search from one cell: when the head gets to each cell it reaches, and
// from where.
struct Reach {
    int arrival[BOARD_CELLS];
    int came_from[BOARD_CELLS];
    // The cells reached, in the order of their arrival; `reached` of them.
    int order[BOARD_CELLS];
    int reached;
};

// Breadth first from `start`, entered in move `start_move`; the start is
// taken as entered whatever the grid says of it.
void reach_from(const OpeningGrid& grid, int start, int start_move, Reach& reach);

// Several heads spreading at once: each cell goes to the head that gets
// there first, and one that two heads reach in the same move to neither
// (both would crash there).
constexpr int MOST_CLAIMANTS = 4;
constexpr int NO_CLAIMANT = -1;

struct ClaimStart {
    int cell;
    int move;
    int claimant;
};

struct Claims {
    int claimant[BOARD_CELLS];
    int arrival[BOARD_CELLS];
    int cells[MOST_CLAIMANTS];
};

// `starts` in the order of their moves, the earliest first.
void claim_cells(const OpeningGrid& grid, const ClaimStart* starts, int start_count, Claims& claims);
