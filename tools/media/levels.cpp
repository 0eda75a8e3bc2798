// The labyrinth levels and mapy.txt, the fixed-layout text file the game reads them from.
// Every level is checked for what makes it fair before the file is written.

#include <array>
#include <cstdio>
#include <deque>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "media.hpp"

namespace media {
namespace {

// Every design, both route searches and the file's layout depend on this size, so a change here
// means redrawing the designs and changing what the file holds.
constexpr int kColumns = 21;
constexpr int kRows = 17;
// Both searches start here, and check_level insists that the cell is empty in every level.
constexpr int kStartColumn = 10;
constexpr int kStartRow = 13;
constexpr int kCellWidth = 3;
constexpr const char* kLineEnd = "\r\n";
// 21 cells of 3 characters and the line end make 65 bytes.
constexpr std::size_t kLineBytes = kColumns * kCellWidth + 2;
// 17 lines of 65 bytes and an empty line make 1107 bytes, so the level at index n starts at byte n
// * 1107.
constexpr std::size_t kBlockBytes = kRows * kLineBytes + 2;
// Well inside the shortest countdown (95 s) at about 1.5 cells a second.
constexpr int kLongestFairRoute = 75;
// These limits, and those for food below, are inclusive.
constexpr int kFewestItems = 6;
constexpr int kMostItems = 15;
constexpr int kFewestFood = 2;
constexpr int kMostFood = 5;

// The numbers go into the file as they stand. Each must stay a single digit, because check_layout
// expects two spaces and one digit in a cell.
enum Code { kEmpty = 0, kItem = 1, kFood = 2, kWall = 3 };

using Design = std::array<const char*, kRows>;

// '.' empty, 'o' item, '@' food, '#' wall. The start cell is column 10 of row 13.
const std::vector<Design> kDesigns = {
    {
        ".....................",
        ".....................",
        "...o.............o...",
        ".....................",
        ".....###.....###.....",
        ".....................",
        "........o...o........",
        "..........@..........",
        "........o...o........",
        ".....................",
        ".....###.....###.....",
        ".....................",
        "...o.............o...",
        ".....................",
        "..........@..........",
        ".....................",
        ".....................",
    },
    {
        ".....................",
        ".....................",
        ".....................",
        "....o....o.o....o....",
        "...##....###....##...",
        "...##....###....##...",
        "........@...@........",
        ".....................",
        ".....##...o...##.....",
        ".....##.......##.....",
        ".....................",
        "...##....###....##...",
        "...##.o..###..o.##...",
        ".....................",
        ".....................",
        ".....................",
        ".....................",
    },
    {
        ".....................",
        "......o...@...o......",
        ".....................",
        "#####.#########.#####",
        ".....................",
        ".....o....@....o.....",
        ".....................",
        "..#######...#######..",
        ".....................",
        "....o...o...o...o....",
        ".....................",
        "#####.#########.#####",
        ".....................",
        ".....................",
        ".....................",
        "..........@..........",
        ".....................",
    },
    {
        ".....................",
        "..###.###...###.###..",
        "..#.....#...#.....#..",
        "..#.o...#...#...o.#..",
        "..#...@...o...@...#..",
        "..#.....#...#.....#..",
        "..#.....#...#.....#..",
        "..###.###...###.###..",
        ".....o.........o.....",
        "..###.###...###.###..",
        "..#.....#...#.....#..",
        "..#..o..#...#..o..#..",
        "..#.......o.......#..",
        "..#.....#...#.....#..",
        "..#.o...#...#...o.#..",
        "..#######...#######..",
        ".....................",
    },
    {
        ".....................",
        ".#########.#########.",
        ".#.......o.o.......#.",
        ".#.................#.",
        ".#...#####.#####...#.",
        ".#...#.........#...#.",
        ".#...#..o...o..#...#.",
        ".#...#...###...#...#.",
        "...o.....###.....o...",
        ".#...#...###...#...#.",
        ".#...#..o.@.o..#...#.",
        ".#...#.........#...#.",
        ".#...#####.#####...#.",
        ".#.................#.",
        ".#..@...........@..#.",
        ".#########.#########.",
        ".....................",
    },
    {
        ".....................",
        "...#.....o.o.....#...",
        "...#..#########..#...",
        "...#.............#...",
        "......#.......#......",
        "..@...#.o...o.#...@..",
        "###...#...#...#...###",
        "..........#..........",
        "..o...#...#...#...o..",
        "###...#...#...#...###",
        "......#.o...o.#......",
        "...#..####.####..#...",
        "...#.............#...",
        "...#.............#...",
        "...#.....@.......#...",
        "...#.............#...",
        ".....................",
    },
};

using Grid = std::array<std::array<int, kColumns>, kRows>;

// Stops the run by throwing at the first broken rule. Levels are numbered from 1 in the messages;
// 0 stands for the file as a whole.
void require(bool condition, int level, const std::string& what) {
    if (!condition) throw std::runtime_error("level " + std::to_string(level) + ": " + what);
}

// Turns a drawn design into cell codes, refusing a row of the wrong width or an unknown mark, so
// the later checks can index the grid freely.
Grid to_grid(const Design& design, int level) {
    Grid grid{};
    for (int r = 0; r < kRows; ++r) {
        const std::string row = design[static_cast<std::size_t>(r)];
        // Must come before the loop below, which reads kColumns characters from the row.
        require(row.size() == kColumns, level, "row " + std::to_string(r) + " is not 21 cells wide");
        for (int c = 0; c < kColumns; ++c) {
            int code;
            switch (row[static_cast<std::size_t>(c)]) {
                case '.': code = kEmpty; break;
                case 'o': code = kItem; break;
                case '@': code = kFood; break;
                case '#': code = kWall; break;
                default: throw std::runtime_error("level " + std::to_string(level) + ": unknown cell mark");
            }
            grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = code;
        }
    }
    return grid;
}

struct Cell {
    int column, row;
};

// Headings 0..3 follow kSteps; a snake that has not moved yet has none and may go any way.
constexpr int kDirections = 4;
// One past the last real heading, so it can share the same index range: each cell has five states,
// 0 to 4.
constexpr int kNoHeading = kDirections;
constexpr int kHeadingStates = kDirections + 1;
// Left, right, up, down, with rows counted downwards. kOpposite pairs 0 with 1 and 2 with 3, so
// the two tables must be reordered together.
constexpr std::array<Cell, kDirections> kSteps = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
constexpr std::array<int, kDirections> kOpposite = {1, 0, 3, 2};

// The bounds are tested first, so a cell outside the grid is never looked up. The border counts as
// closed, meaning routes do not wrap round; items and food are open.
bool open(const Grid& g, int column, int row) {
    return column >= 0 && row >= 0 && column < kColumns && row < kRows &&
           g[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] != kWall;
}

// Moves needed to reach each (cell, heading) state, indexed by state_index; -1 where unreachable.
using Distances = std::vector<int>;

// Example: the start cell, column 10 and row 13, with no heading gives (13 * 21 + 10) * 5 + 4 =
// 1419, out of 17 * 21 * 5 = 1785 states.
std::size_t state_index(int column, int row, int heading) {
    return static_cast<std::size_t>((row * kColumns + column) * kHeadingStates + heading);
}

// Breadth-first over states, never reversing straight back, as the game forbids.
Distances moves_from(const Grid& g, Cell from, int heading) {
    // The heading is part of the state because the way a cell was entered decides which moves may
    // follow. A route may therefore cross the same cell again with another heading.
    Distances dist(kRows * kColumns * kHeadingStates, -1);
    std::deque<std::array<int, 3>> queue;
    dist[state_index(from.column, from.row, heading)] = 0;
    queue.push_back({from.column, from.row, heading});
    while (!queue.empty()) {
        const auto [c, r, h] = queue.front();
        queue.pop_front();
        const int here = dist[state_index(c, r, h)];
        for (int d = 0; d < kDirections; ++d) {
            // Coming in with heading 1 (right), step 0 (left) is skipped because kOpposite[0] is
            // 1. With no heading, all four steps are tried.
            if (h != kNoHeading && kOpposite[static_cast<std::size_t>(d)] == h) continue;
            const int nc = c + kSteps[static_cast<std::size_t>(d)].column;
            const int nr = r + kSteps[static_cast<std::size_t>(d)].row;
            if (!open(g, nc, nr)) continue;
            // The reference stays valid because `dist` is never resized. States leave the queue in
            // order of distance, so the first value written is the shortest and later arrivals are
            // ignored.
            int& next = dist[state_index(nc, nr, d)];
            if (next >= 0) continue;
            next = here + 1;
            queue.push_back({nc, nr, d});
        }
    }
    return dist;
}

// A plain flood from the start that ignores headings and so allows reversing. It is a weaker test
// than moves_from, but it lets check_level name the exact cell that is walled off.
bool reachable_by_plain_steps(const Grid& g, Cell target) {
    std::vector<bool> seen(kRows * kColumns, false);
    std::deque<Cell> queue{{kStartColumn, kStartRow}};
    seen[kStartRow * kColumns + kStartColumn] = true;
    while (!queue.empty()) {
        const Cell cell = queue.front();
        queue.pop_front();
        if (cell.column == target.column && cell.row == target.row) return true;
        for (const Cell& step : kSteps) {
            const Cell next = {cell.column + step.column, cell.row + step.row};
            // open() has to be asked first, since it keeps the index into `seen` within range.
            if (!open(g, next.column, next.row) || seen[static_cast<std::size_t>(next.row * kColumns + next.column)]) {
                continue;
            }
            // Marked when queued, not when taken out, so no cell enters the queue twice.
            seen[static_cast<std::size_t>(next.row * kColumns + next.column)] = true;
            queue.push_back(next);
        }
    }
    return false;
}

// Always heads for the nearest remaining collectible; a route a player can beat easily.
int greedy_route_length(const Grid& g, std::vector<Cell> targets, int level) {
    // Works on its own copy of the targets and removes one each round. In the first design the
    // food just below the start is taken first, in 1 move. The snake then faces down and may not
    // turn straight back, so the food at column 10, row 7 costs 9 moves instead of 7, and the item
    // at column 8, row 8, 8 moves away, comes next.
    Cell at = {kStartColumn, kStartRow};
    int heading = kNoHeading;
    int total = 0;
    while (!targets.empty()) {
        // Searched afresh each round, because both the cell and the heading have changed since the
        // last one.
        const Distances dist = moves_from(g, at, heading);
        int best_moves = -1;
        std::size_t best_target = 0;
        int best_heading = kNoHeading;
        for (std::size_t t = 0; t < targets.size(); ++t) {
            // kNoHeading is left out: every move gives a heading from 0 to 3, so no target is ever
            // reached without one.
            for (int h = 0; h < kDirections; ++h) {
                const int moves = dist[state_index(targets[t].column, targets[t].row, h)];
                // Strictly less, so a tie goes to the earlier target and then to the lower
                // heading. This keeps the route the same from run to run.
                if (moves >= 0 && (best_moves < 0 || moves < best_moves)) {
                    best_moves = moves;
                    best_target = t;
                    best_heading = h;
                }
            }
        }
        // check_level has already shown that each target can be reached by plain steps, so a
        // failure here comes from the ban on reversing.
        require(best_moves >= 0, level, "a collectible cannot be reached without reversing");
        total += best_moves;
        at = targets[best_target];
        // The next search goes on from this heading, so the ban on reversing also holds across a
        // pickup.
        heading = best_heading;
        targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(best_target));
    }
    return total;
}

// Applies the rules from cheap to costly: start cell, plain access to each collectible, counts,
// then the route. The first failure throws, and a level that passes is reported on the console.
void check_level(const Grid& g, int level) {
    // Comes first because both searches take it for granted that the start can be stood on.
    require(g[kStartRow][kStartColumn] == kEmpty, level, "the start cell is not empty");
    std::vector<Cell> targets;
    int items = 0;
    int food = 0;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const int code = g[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (code != kItem && code != kFood) continue;
            (code == kItem ? items : food) += 1;
            targets.push_back({c, r});
            require(reachable_by_plain_steps(g, {c, r}), level,
                    "cell " + std::to_string(c) + "," + std::to_string(r) + " cannot be reached from the start");
        }
    }
    require(items >= kFewestItems && items <= kMostItems, level, "item count out of range");
    require(food >= kFewestFood && food <= kMostFood, level, "food count out of range");
    // The counts checked above bound the work here: at least 8 targets and at most 20, with one
    // search for each.
    const int route = greedy_route_length(g, targets, level);
    require(route <= kLongestFairRoute, level, "greedy route takes " + std::to_string(route) + " moves");
    std::cout << "level " << level << ": " << items << " items, " << food << " food, greedy route " << route
              << " moves\n";
}

// Writes one block of kBlockBytes: each code padded on the left, so a wall becomes two spaces and
// a 3, a line end after each row, and an empty line after the last.
std::string format_level(const Grid& g) {
    std::string text;
    for (const auto& row : g) {
        for (const int code : row) {
            // One more than the cell's width, for the terminating zero that snprintf writes.
            char cell[kCellWidth + 1];
            std::snprintf(cell, sizeof cell, "%*d", kCellWidth, code);
            text += cell;
        }
        text += kLineEnd;
    }
    return text + kLineEnd;
}

// Reads the text back the way the game does, by fixed offsets, and compares it to the grids.
void check_layout(const std::string& text, const std::vector<Grid>& grids) {
    // Checked first so that every offset used below lies inside the text. Six levels need 6 * 1107
    // = 6642 bytes.
    require(text.size() == kBlockBytes * grids.size(), 0, "mapy.txt has the wrong size");
    for (std::size_t n = 0; n < grids.size(); ++n) {
        const int level = static_cast<int>(n) + 1;
        const std::size_t block = n * kBlockBytes;
        for (int r = 0; r < kRows; ++r) {
            // Example: row 3 of the second level starts at 1107 + 3 * 65 = byte 1302.
            const std::string line = text.substr(block + static_cast<std::size_t>(r) * kLineBytes, kLineBytes);
            require(line.compare(kLineBytes - 2, 2, kLineEnd) == 0, level, "a line does not end in CR LF");
            for (int c = 0; c < kColumns; ++c) {
                const std::string cell = line.substr(static_cast<std::size_t>(c * kCellWidth), kCellWidth);
                require(cell[0] == ' ' && cell[1] == ' ', level, "a cell is not padded to three characters");
                require(cell[2] - '0' == grids[n][static_cast<std::size_t>(r)][static_cast<std::size_t>(c)], level,
                        "a cell reads back wrong");
            }
        }
        // The separator sits 1105 bytes into the block, straight after the 17 lines.
        require(text.compare(block + kRows * kLineBytes, 2, kLineEnd) == 0, level, "the block separator is missing");
    }
}

}  // namespace

// Builds and checks everything in memory first. If a level or the layout fails, the exception
// leaves before the file is opened, and an existing mapy.txt stays as it was.
void write_levels(const std::string& media_dir) {
    std::vector<Grid> grids;
    std::string text;
    for (std::size_t n = 0; n < kDesigns.size(); ++n) {
        const int level = static_cast<int>(n) + 1;
        grids.push_back(to_grid(kDesigns[n], level));
        check_level(grids.back(), level);
        text += format_level(grids.back());
    }
    check_layout(text, grids);
    const std::string path = media_dir + "/mapy.txt";
    // Binary mode keeps the line ends as built; in text mode Windows would write an extra carriage
    // return before each line feed and shift every offset.
    std::ofstream out(path, std::ios::binary);
    out << text;
    // File streams do not throw by default, so a failed opening, such as in a directory that does
    // not exist, also shows up here.
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace media
