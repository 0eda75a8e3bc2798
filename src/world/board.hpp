#pragma once

// The board on which every rule of play is decided: 21 x 17 cells of one
// integer code each, stored column by column, plus the pixel geometry of
// the chosen variant.

constexpr int BOARD_COLS = 21;
constexpr int BOARD_ROWS = 17;
constexpr int BOARD_CELLS = BOARD_COLS * BOARD_ROWS;

// Every play starts with the head on this cell, so every level keeps it
// free.
constexpr int START_COL = 10;
constexpr int START_ROW = 13;

// The rules classify codes by signed thresholds (at most 2 is passable,
// at least 5 is a body), which is why 4 is left unused.
enum CellCode : int {
    CELL_EMPTY = 0,
    CELL_ITEM = 1,
    CELL_FOOD = 2,
    CELL_WALL = 3,
    CELL_BODY = 5,
};

// Plain ints rather than CellCode: the level file may hold any integer and
// the board keeps what it reads.
extern int Board[BOARD_COLS][BOARD_ROWS];
// A board's codes, as the board holds them or as a picture shows them.
using BoardCells = int[BOARD_COLS][BOARD_ROWS];

enum Variant : int {
    VARIANT_NONE = 0,
    VARIANT_CLASSIC = 1,
    VARIANT_LABYRINTH = 2,
};

// All 0 until the title screen picks a variant.
extern int variant;
extern int cell_size;
extern int board_x;
extern int board_y;

// The current labyrinth level, 1-based.
extern int level;

void clear_board();
bool on_board(int col, int row);
// Anything beyond the edge reads as a wall, so no rule ever looks outside.
int board_cell(int col, int row);
// How many cells of the board hold `code`.
int count_cells(int code);

int cell_left(int col);
int cell_top(int row);
int column_of_x(int x);
int row_of_y(int y);
