#pragma once

// Boards drawn as text in the marks of the level sources, plus one for the
// snake's body, which no level holds:
//
//     .  empty      o  item      *  food      #  wall      b  body
//     S  the start cell, empty

#include <array>

#include "level_source.hpp"
#include "world/board.hpp"

namespace snake {

constexpr char BODY_MARK = 'b';

// 17 rows of 21 marks.
using BoardPicture = std::array<const char*, BOARD_ROWS>;

inline int code_of(char mark) { return mark == BODY_MARK ? CELL_BODY : code_of_mark(mark); }

inline void set_board(const BoardPicture& rows)
{
    for (int row = 0; row < BOARD_ROWS; ++row)
        for (int col = 0; col < BOARD_COLS; ++col)
            Board[col][row] = code_of(rows[row][col]);
}

// An open board whose only collectables are items in the top corners, far
// from the start cell (10, 13): the level is not cleared under the test,
// and with two of them the key collision is armed.
inline const BoardPicture OPEN_BOARD = {
    "o...................o", ".....................", ".....................", ".....................",
    ".....................", ".....................", ".....................", ".....................",
    ".....................", ".....................", ".....................", ".....................",
    ".....................", ".....................", ".....................", ".....................",
    ".....................",
};

}  // namespace snake
