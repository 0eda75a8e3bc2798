#pragma once

// A careful reading of a level file. The game trusts every byte; this
// trusts none: any bytes of any length give a list of problems, each
// placed at its level, byte offset, line and column, and the levels as far
// as they could be read.

#include <string>
#include <string_view>
#include <vector>

#include "world/level_grid.hpp"
#include "world/wording.hpp"

// How closely the bytes are held to the layout. The game's own file is
// read by its fixed offsets, so every byte counts. A player's set is read
// for its levels and played from the layout made of them again, so what
// editors, git and mail do to a text on its way leaves it the same set: LF
// or CR LF line ends, blanks at the ends of lines, blank lines at the end,
// a UTF-8 byte-order mark, a last line without its line end.
enum LayoutReading : int {
    LAYOUT_EXACT = 0,
    LAYOUT_GENEROUS = 1,
};

struct FileProblem {
    int level;  // 1-based; 0 for the file as a whole
    long long byte;
    long long line;    // 1-based
    long long column;  // 1-based, in bytes, as editors count: a byte-order mark dropped is none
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

// The problems a shared set can still have are put in `words`; the rest
// (line ends, offsets: only the game's own file, checked by the level
// tool, meets them) stay in English.
CheckedFile check_level_text(std::string_view bytes, LayoutReading reading = LAYOUT_EXACT,
                             Wording words = translatable);

// "FILE:LINE:COLUMN: level N, byte B: text", the form editors jump to.
std::string problem_line(const std::string& file_name, const FileProblem& problem, Wording words = translatable);
