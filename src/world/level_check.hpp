#pragma once

// A careful reading of a level file. The game trusts every byte; this
// trusts none: any bytes of any length give a list of problems, each
// placed at its level, byte offset, line and column, and the levels as far
// as they could be read.

#include <string>
#include <string_view>
#include <vector>

#include "world/level_grid.hpp"

struct FileProblem {
    int level;  // 1-based; 0 for the file as a whole
    long long byte;
    long long line;    // 1-based
    long long column;  // 1-based, in bytes
    std::string text;
    // Off the layout the game reads by fixed offsets, or a code no level
    // may hold: the game would read such a file wrongly. The rest are the
    // board's own problems (grid_problems): the file reads right, but the
    // level is not fit to play yet.
    bool layout = true;
};

// A file of garbage has a problem in every few bytes; past this many the
// rest are only counted.
constexpr std::size_t MOST_LISTED_PROBLEMS = 1000;

struct CheckedFile {
    std::vector<LevelGrid> levels;
    std::vector<FileProblem> problems;
    long long unlisted_problems = 0;
    // Whether any problem, listed or not, was one of the layout.
    bool off_layout = false;
};

CheckedFile check_level_text(std::string_view bytes);

// "FILE:LINE:COLUMN: level N, byte B: text", the form editors jump to.
std::string problem_line(const std::string& file_name, const FileProblem& problem);
