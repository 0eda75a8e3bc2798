#include "play/level_proof.hpp"

#include "play/resets.hpp"
#include "play/steering.hpp"
#include "world/geometry.hpp"

LevelProof look_at_level(const LevelGrid& grid, int level_number)
{
    LevelProof proof;
    proof.problems = grid_problems(grid);
    for (const auto& row : grid)
        for (const int code : row) {
            proof.items += code == CELL_ITEM;
            proof.food += code == CELL_FOOD;
        }
    proof.countdown_seconds = first_try_allowance(level_number);
    return proof;
}

void plan_level(LevelProof& proof, const LevelGrid& grid, double seconds_allowed)
{
    // The grid is indexed row first, the board column first, so the copy swaps them.
    int board[BOARD_COLS][BOARD_ROWS];
    for (int row = 0; row < BOARD_ROWS; ++row)
        for (int col = 0; col < BOARD_COLS; ++col)
            board[col][row] = grid[row][col];
    proof.route = plan_route(board, seconds_allowed, &proof.planner_gave_up);
    proof.route_frames = proof.route.empty() ? 0 : route_frames(grid, proof.route);
    proof.planned = true;
}

constexpr int MOVE_FRAMES = LABYRINTH_GEOMETRY.cell_size;
// Food is eaten as the move ends, an item picked up only once step is 0 again: one frame more.
constexpr int FOOD_COUNTED_AFTER = 1;
constexpr int ITEM_COUNTED_AFTER = 2;

// A way ends on the first piece it meets, so the route's last cell held
// the last piece collected.
long route_frames(const LevelGrid& grid, const Route& route)
{
    int col = START_COL;
    int row = START_ROW;
    for (const int d : route) {
        col += ARROW_KEYS[d].d_col;
        row += ARROW_KEYS[d].d_row;
    }
    // A route ending off the board reads no cell and takes the longer count.
    const bool on = col >= 0 && col < BOARD_COLS && row >= 0 && row < BOARD_ROWS;
    const int last = on && grid[row][col] == CELL_FOOD ? FOOD_COUNTED_AFTER : ITEM_COUNTED_AFTER;
    return static_cast<long>(route.size()) * MOVE_FRAMES + last;
}

long countdown_frames(const LevelProof& proof)
{
    return static_cast<long>(proof.countdown_seconds) * PROOF_FRAMES_PER_SECOND;
}

long route_seconds(const LevelProof& proof)
{
    // Rounds up: one frame past a whole second counts as another second.
    return (proof.route_frames + PROOF_FRAMES_PER_SECOND - 1) / PROOF_FRAMES_PER_SECOND;
}

bool level_proven(const LevelProof& proof)
{
    return proof.planned && proof.problems.empty() && !proof.route.empty() &&
           proof.route_frames <= countdown_frames(proof);
}

// A letter for each of ARROW_KEYS, in its order.
constexpr const char* ROUTE_KEYS = "LRUD";

std::string route_text(const Route& route)
{
    std::string keys;
    for (const int d : route)
        keys += ROUTE_KEYS[d];
    return keys;
}

// Not the rules' check of a play (the body is not followed): enough that a
// route kept for other cells, or made up, proves nothing.
static bool route_walks_to_every_piece(const LevelGrid& grid, const Route& route)
{
    LevelGrid left = grid;
    int col = START_COL;
    int row = START_ROW;
    for (const int d : route) {
        col += ARROW_KEYS[d].d_col;
        row += ARROW_KEYS[d].d_row;
        if (col < 0 || col >= BOARD_COLS || row < 0 || row >= BOARD_ROWS || left[row][col] == CELL_WALL)
            return false;
        if (left[row][col] == CELL_ITEM || left[row][col] == CELL_FOOD)
            left[row][col] = CELL_EMPTY;
    }
    const bool ends_on_a_piece = !route.empty() && (grid[row][col] == CELL_ITEM || grid[row][col] == CELL_FOOD);
    for (const auto& cells : left)
        for (const int code : cells)
            if (code == CELL_ITEM || code == CELL_FOOD)
                return false;
    return ends_on_a_piece;
}

bool take_kept_plan(LevelProof& proof, const LevelGrid& grid, const std::string& keys, bool gave_up)
{
    Route route;
    for (const char key : keys) {
        const std::size_t d = std::string(ROUTE_KEYS).find(key);
        if (d == std::string::npos)
            return false;
        route.push_back(static_cast<int>(d));
    }
    if (!route.empty() && !route_walks_to_every_piece(grid, route))
        return false;
    proof.route = route;
    proof.route_frames = route.empty() ? 0 : route_frames(grid, route);
    proof.planner_gave_up = gave_up;
    proof.planned = true;
    return true;
}
