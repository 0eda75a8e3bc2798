#pragma once

// The readable form of a level, one small text file per level under
// levels/: lines beginning with ';' are comments (the first one names the
// level), blank lines are skipped, and 17 lines of 21 marks draw the board:
//
//     .  empty      o  item      *  food      #  wall
//     S  the start cell (column 10, row 13), empty, marked so it shows
//
// Files are named for their place in the game: 01-name.txt, 02-name.txt...

#include <string>
#include <string_view>
#include <vector>

#include "world/level_grid.hpp"

struct SourceProblem {
    int line;    // 1-based; 0 when the problem is the file's as a whole
    int column;  // 1-based
    std::string text;
};

struct SourceLevel {
    LevelGrid grid;
    std::string title;
    std::vector<SourceProblem> problems;
};

// The code a mark stands for; CELL_UNREAD for a character that is no mark.
int code_of_mark(char mark);

SourceLevel read_level_source(std::string_view text);

// The readable form of a grid; a code no level may hold shows as '?', and
// the start cell as S when it is empty.
std::string level_source_text(const LevelGrid& grid, const std::string& title);

// The number a source's file name gives its level ("07-name.txt" is 7), or
// 0 when the name does not begin with one.
int source_level_number(const std::string& file_name);
