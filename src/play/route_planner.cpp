#include "play/route_planner.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <set>
#include <string>
#include <utility>

#include "play/steering.hpp"

namespace {

struct Cell {
    int col;
    int row;
};

constexpr int NO_LOCK = -1;
constexpr int DIRECTIONS = 4;

// The snake at rest between two moves: segment k stands where the head
// stood k + 1 moves ago.
struct Snake {
    Cell head;
    int lock;  // the direction refused: straight back
    int length;
    std::vector<Cell> behind;  // behind[k]: the head's cell k + 1 moves ago
};

using Grid = std::array<std::array<int, BOARD_ROWS>, BOARD_COLS>;

// The board as the steering sees it in the frame after a move: walls, what
// is left to collect, and the body marks the frames of the move left.
struct Plan {
    Snake snake;
    Grid board;
    int left;
    Route route;
};

Cell step_from(Cell cell, int d) { return {cell.col + ARROW_KEYS[d].d_col, cell.row + ARROW_KEYS[d].d_row}; }

bool on(Cell c) { return c.col >= 0 && c.col < BOARD_COLS && c.row >= 0 && c.row < BOARD_ROWS; }

bool collectable(int code) { return code == CELL_ITEM || code == CELL_FOOD; }

int& at(Grid& board, Cell c) { return board[c.col][c.row]; }

// A move the rules accept in the first frame at rest, which is the frame a
// held key acts in.
bool can_move(const Plan& plan, int d)
{
    const Cell to = step_from(plan.snake.head, d);
    return d != plan.snake.lock && on(to) && plan.board[to.col][to.row] <= CELL_FOOD;
}

// The marks of one frame of a move: segments 1 to length - 1 as body, then
// the tail's cell emptied. At phase 0 a segment is in the cell it leaves;
// from phase 1 on, one moving left or up counts in the cell it enters.
void mark_frame(Plan& plan, const std::vector<Cell>& from, const std::vector<Cell>& to, bool phase_zero)
{
    const int length = plan.snake.length;
    if (length < 1)
        return;
    const auto cell_of = [&](int k) {
        const bool entered = !phase_zero && (to[k].col < from[k].col || to[k].row < from[k].row);
        return entered ? to[k] : from[k];
    };
    for (int k = 1; k < length; ++k)
        at(plan.board, cell_of(k)) = CELL_BODY;
    at(plan.board, cell_of(length - 1)) = CELL_EMPTY;
}

void move(Plan& plan, int d)
{
    Snake& s = plan.snake;
    // Where each segment goes in this move: into the cell of the one ahead.
    std::vector<Cell> from(static_cast<std::size_t>(s.length));
    std::vector<Cell> to(static_cast<std::size_t>(s.length));
    for (int k = 0; k < s.length; ++k) {
        from[k] = s.behind[k];
        to[k] = k == 0 ? s.head : s.behind[k - 1];
    }
    mark_frame(plan, from, to, true);
    mark_frame(plan, from, to, false);
    s.behind.insert(s.behind.begin(), s.head);
    s.head = step_from(s.head, d);
    s.lock = d ^ 1;
    int& code = at(plan.board, s.head);
    // Food is eaten as the head arrives, after that frame's marks; an item
    // goes in the next frame, before the keys are read.
    if (code == CELL_FOOD)
        ++s.length;
    if (collectable(code)) {
        code = CELL_EMPTY;
        --plan.left;
    }
    if (static_cast<int>(s.behind.size()) > s.length + 1)
        s.behind.resize(static_cast<std::size_t>(s.length + 1));
    plan.route.push_back(d);
}

// How many more moves the body keeps a cell, one to spare for the marks
// that trail the tail: 0 for a cell it does not hold.
using BodyTimes = std::array<std::array<int, BOARD_ROWS>, BOARD_COLS>;

BodyTimes body_times(const Plan& plan)
{
    BodyTimes times{};
    const Snake& s = plan.snake;
    for (int k = 0; k < s.length && k < static_cast<int>(s.behind.size()); ++k) {
        const Cell c = s.behind[k];
        times[c.col][c.row] = std::max(times[c.col][c.row], s.length - k);
    }
    return times;
}

// The shortest ways from the snake to the pieces left, over cells the body
// has left by the time the head gets there. The route's own growing body is
// not foreseen; playing a way out move by move finds out. A way ends at the
// first piece it meets, since arriving collects it; looking `past_pieces`
// finds every piece the head could get to at all.
std::vector<Route> ways_to_pieces(const Plan& plan, bool past_pieces = false)
{
    const BodyTimes times = body_times(plan);
    const int horizon = plan.snake.length + 1;
    const auto index = [&](Cell c, int lock, int t) {
        return static_cast<std::size_t>(((c.col * BOARD_ROWS + c.row) * (DIRECTIONS + 1) + (lock + 1)) * (horizon + 1) +
                                        std::min(t, horizon));
    };
    struct State {
        Cell cell;
        int lock;
        int t;
        int from;        // index of the state it was reached from
        int direction;   // the move that reached it
    };
    std::vector<bool> seen(static_cast<std::size_t>(BOARD_CELLS * (DIRECTIONS + 1) * (horizon + 1)), false);
    std::vector<State> states{{plan.snake.head, plan.snake.lock, 0, -1, -1}};
    seen[index(plan.snake.head, plan.snake.lock, 0)] = true;
    std::array<std::array<bool, BOARD_ROWS>, BOARD_COLS> reached{};
    std::vector<Route> ways;
    for (std::size_t next = 0; next < states.size(); ++next) {
        const State here = states[next];
        if (next > 0 && collectable(plan.board[here.cell.col][here.cell.row])) {
            if (!reached[here.cell.col][here.cell.row]) {
                reached[here.cell.col][here.cell.row] = true;
                Route way;
                for (int s = static_cast<int>(next); states[s].from >= 0; s = states[s].from)
                    way.push_back(states[s].direction);
                std::reverse(way.begin(), way.end());
                ways.push_back(way);
            }
            if (!past_pieces)
                continue;
        }
        for (int d = 0; d < DIRECTIONS; ++d) {
            const Cell to = step_from(here.cell, d);
            if (d == here.lock || !on(to))
                continue;
            const int code = plan.board[to.col][to.row];
            if (code == CELL_WALL || (here.t == 0 && code == CELL_BODY) || times[to.col][to.row] > here.t)
                continue;
            const std::size_t key = index(to, d ^ 1, here.t + 1);
            if (seen[key])
                continue;
            seen[key] = true;
            states.push_back({to, d ^ 1, here.t + 1, static_cast<int>(next), d});
        }
    }
    return ways;
}

// Plays a way move by move under the exact rules; false when the body,
// grown on the way, stands in it.
bool follow(Plan& plan, const Route& way)
{
    for (const int d : way) {
        if (!can_move(plan, d))
            return false;
        move(plan, d);
    }
    return true;
}

// Nothing left may be cut off: every piece still has a way.
bool all_in_reach(const Plan& plan)
{
    return plan.left == 0 || static_cast<int>(ways_to_pieces(plan, true).size()) == plan.left;
}

std::string fingerprint(const Plan& plan)
{
    std::string key;
    const auto put = [&](int v) { key += static_cast<char>(v); };
    put(plan.snake.head.col);
    put(plan.snake.head.row);
    put(plan.snake.lock + 1);
    for (int k = 0; k < plan.snake.length && k < static_cast<int>(plan.snake.behind.size()); ++k) {
        put(plan.snake.behind[k].col);
        put(plan.snake.behind[k].row);
    }
    key += '|';
    for (const auto& column : plan.board)
        for (int code : column)
            put(code);
    return key;
}

// The beam: how many partial routes are kept after each piece, how many
// of them may have the same length of body, and how many of the nearest
// pieces each one tries next.
constexpr std::size_t BEAM_WIDTH = 400;
constexpr std::size_t BEAM_PER_LENGTH = 60;
constexpr std::size_t PIECES_TRIED = 8;

}  // namespace

Route plan_route(const int (&board)[BOARD_COLS][BOARD_ROWS], double seconds_allowed, bool* gave_up)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point give_up_at =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds_allowed));
    const auto out_of_time = [&] { return seconds_allowed > 0.0 && Clock::now() >= give_up_at; };
    if (gave_up)
        *gave_up = false;
    Plan start{{{START_COL, START_ROW}, NO_LOCK, 0, {}}, {}, 0, {}};
    for (int col = 0; col < BOARD_COLS; ++col) {
        for (int row = 0; row < BOARD_ROWS; ++row) {
            start.board[col][row] = board[col][row];
            start.left += collectable(board[col][row]);
        }
    }
    // Something under the head at the start: an item goes at once, food
    // stays until a move ends there.
    if (start.board[START_COL][START_ROW] == CELL_ITEM) {
        start.board[START_COL][START_ROW] = CELL_EMPTY;
        --start.left;
    }
    if (start.left == 0)
        return {};
    std::vector<Plan> beam{start};
    Route best;
    while (!beam.empty()) {
        std::vector<Plan> next;
        std::set<std::string> seen;
        for (const Plan& plan : beam) {
            if (out_of_time()) {
                if (gave_up)
                    *gave_up = true;
                return best;
            }
            const std::vector<Route> ways = ways_to_pieces(plan);
            for (std::size_t i = 0; i < ways.size() && i < PIECES_TRIED; ++i) {
                Plan tried = plan;
                if (!follow(tried, ways[i]))
                    continue;
                if (tried.left == 0) {
                    if (best.empty() || tried.route.size() < best.size())
                        best = tried.route;
                    continue;
                }
                if (!all_in_reach(tried) || !seen.insert(fingerprint(tried)).second)
                    continue;
                next.push_back(std::move(tried));
            }
        }
        std::stable_sort(next.begin(), next.end(),
                         [](const Plan& a, const Plan& b) { return a.route.size() < b.route.size(); });
        // The shortest routes tend to eat whatever lies near; a snake that
        // kept itself short may be the only one that still fits where the
        // last pieces lie, so every length keeps its own share of the beam.
        beam.clear();
        std::vector<std::size_t> kept_of_length(BOARD_CELLS + 1, 0);
        for (Plan& plan : next) {
            std::size_t& kept = kept_of_length[static_cast<std::size_t>(plan.snake.length)];
            if (kept == BEAM_PER_LENGTH || beam.size() == BEAM_WIDTH)
                continue;
            ++kept;
            beam.push_back(std::move(plan));
        }
    }
    return best;
}
