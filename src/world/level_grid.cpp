#include "world/level_grid.hpp"

#include <deque>
#include <utility>

LevelGrid empty_grid()
{
    LevelGrid grid;
    for (auto& row : grid)
        row.fill(CELL_EMPTY);
    return grid;
}

bool level_code(int code) { return code >= CELL_EMPTY && code <= CELL_WALL; }

static bool collectable(int code) { return code == CELL_ITEM || code == CELL_FOOD; }

// The head may enter anything but a wall. The snake never turns straight
// back, but a shortest path never does either, so plain steps decide what
// can be reached at all; whether the growing body lets the player through
// in time is what the recorded solutions prove.
static std::array<std::array<bool, BOARD_COLS>, BOARD_ROWS> reachable_from_start(const LevelGrid& grid)
{
    std::array<std::array<bool, BOARD_COLS>, BOARD_ROWS> seen{};
    std::deque<std::pair<int, int>> queue{{START_COL, START_ROW}};
    seen[START_ROW][START_COL] = true;
    constexpr int STEPS[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    while (!queue.empty()) {
        const auto [col, row] = queue.front();
        queue.pop_front();
        for (const auto& step : STEPS) {
            const int next_col = col + step[0];
            const int next_row = row + step[1];
            if (next_col < 0 || next_col >= BOARD_COLS || next_row < 0 || next_row >= BOARD_ROWS || seen[next_row][next_col] || grid[next_row][next_col] == CELL_WALL)
                continue;
            seen[next_row][next_col] = true;
            queue.emplace_back(next_col, next_row);
        }
    }
    return seen;
}

std::vector<CellProblem> grid_problems(const LevelGrid& grid)
{
    std::vector<CellProblem> problems;
    if (grid[START_ROW][START_COL] == CELL_WALL)
        problems.push_back({START_COL, START_ROW, "a wall on the start cell, where the snake's head appears"});
    const auto seen = reachable_from_start(grid);
    int collectables = 0;
    for (int row = 0; row < BOARD_ROWS; ++row) {
        for (int col = 0; col < BOARD_COLS; ++col) {
            const int code = grid[row][col];
            if (!collectable(code))
                continue;
            ++collectables;
            if (!seen[row][col])
                problems.push_back({col, row,
                                    std::string(code == CELL_ITEM ? "an item" : "food") +
                                        " that no path from the start reaches"});
        }
    }
    if (collectables == 0)
        problems.push_back({-1, -1, "nothing to collect: the level would count as cleared at once"});
    return problems;
}
