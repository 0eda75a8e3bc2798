#pragma once

// The byte layout of the level file, which the game reads by fixed
// offsets without a single check: every code two spaces and a digit, 21
// to a line, CR LF after each of the 17 lines, an empty CR LF line after
// each level.

#include <string>
#include <vector>

#include "world/level_grid.hpp"
#include "world/level_file.hpp"

constexpr int CODE_WIDTH = 3;
constexpr int LINE_CHARS = BOARD_COLS * CODE_WIDTH;
constexpr const char* LINE_END = "\r\n";
constexpr int LINE_END_BYTES = 2;
constexpr int LINE_BYTES = LINE_CHARS + LINE_END_BYTES;
static_assert(BOARD_ROWS * LINE_BYTES == LEVEL_BLOCK_BYTES, "a level block is 17 lines");
static_assert(LEVEL_BLOCK_BYTES + LINE_END_BYTES == LEVEL_STRIDE_BYTES, "levels are one empty line apart");

// The game counts levels as the file size over the block size; from 553
// levels on the separators add up to one block too many.
constexpr int MOST_LEVELS =
    static_cast<int>((LEVEL_BLOCK_BYTES - 1) / (LEVEL_STRIDE_BYTES - LEVEL_BLOCK_BYTES));

// Lines of the file per level: its rows and the separator.
constexpr int LINES_PER_LEVEL = BOARD_ROWS + 1;

std::string level_file_text(const std::vector<LevelGrid>& levels);
