#pragma once

// One level as the level tool sees it: 17 rows of 21 cell codes, and the
// questions that decide whether a player can clear it at all.

#include <array>
#include <string>
#include <vector>

#include "world/board.hpp"

// A cell the tool could not read; it is neither an obstacle nor something
// to collect, so one bad token does not bury the report in follow-ups.
constexpr int CELL_UNREAD = -1;

// Indexed [row][col], the order in which files and sources are written.
using LevelGrid = std::array<std::array<int, BOARD_COLS>, BOARD_ROWS>;

LevelGrid empty_grid();

// The codes a level may hold: the snake's body (5) is the game's own
// mark, and 4 means nothing.
bool level_code(int code);

// col and row are -1 for a problem of the level as a whole.
struct CellProblem {
    int col;
    int row;
    std::string text;
};

// What makes a level unplayable: a wall on the start cell, nothing to
// collect, an item or food that no path from the start reaches.
std::vector<CellProblem> grid_problems(const LevelGrid& grid);
