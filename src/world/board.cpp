#include "world/board.hpp"

int Board[BOARD_COLS][BOARD_ROWS];
int variant = VARIANT_NONE;
int cell_size = 0;
int board_x = 0;
int board_y = 0;
int level = 1;

void clear_board()
{
    for (auto& column : Board)
        for (int& cell : column)
            cell = CELL_EMPTY;
}

bool on_board(int col, int row)
{
    return col >= 0 && col < BOARD_COLS && row >= 0 && row < BOARD_ROWS;
}

int board_cell(int col, int row)
{
    return on_board(col, row) ? Board[col][row] : CELL_WALL;
}

int count_cells(int code)
{
    int count = 0;
    for (const auto& column : Board)
        for (int cell : column)
            count += cell == code;
    return count;
}

int cell_left(int col) { return board_x + col * cell_size; }
int cell_top(int row) { return board_y + row * cell_size; }

// Truncating division: a head one pixel over the left or top edge still
// lands in column 0 or row 0.
int column_of_x(int x) { return (x - board_x) / cell_size; }
int row_of_y(int y) { return (y - board_y) / cell_size; }
