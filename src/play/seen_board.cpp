#include "play/seen_board.hpp"

#include <algorithm>

#include "world/play_state.hpp"

namespace {

// The snake's head may bite a piece of food in the move about to start, so
// its tail may stay where it is: nobody should count on that cell.
bool could_bite(const ComputerSight& sight, const SeenSnake& snake)
{
    const int head = cell_index(snake.head_col, snake.head_row);
    for (int direction = 0; direction < DIRECTIONS; ++direction) {
        if (snake.motion >= 0 && direction == straight_back(snake.motion))
            continue;
        const int cell = cell_beside(head, direction, sight.edges_open != 0);
        if (cell != UNREACHED && sight.board[cell_col(cell)][cell_row(cell)] == CELL_ITEM)
            return true;
    }
    return false;
}

int snake_cell(const SeenSnake& snake, int segment)
{
    return segment == OWN_HEAD ? cell_index(snake.head_col, snake.head_row)
                               : cell_index(snake.body_cols[segment], snake.body_rows[segment]);
}

void read_board(const ComputerSight& sight, SeenBoard& seen)
{
    seen.passing.edges_open = sight.edges_open != 0;
    seen.food_count = 0;
    for (int cell = 0; cell < BOARD_CELLS; ++cell) {
        const int code = sight.board[cell_col(cell)][cell_row(cell)];
        seen.passing.opens_in[cell] = code >= CELL_FOOD ? NEVER_OPEN : 0;
        seen.is_food[cell] = code == CELL_ITEM;
        if (seen.is_food[cell])
            seen.food[seen.food_count++] = cell;
        seen.own_segment[cell] = NOT_OWN;
        seen.contested[cell] = false;
    }
}

void mark_contested(const ComputerSight& sight, const SeenSnake& snake, SeenBoard& seen)
{
    const int head = snake_cell(snake, OWN_HEAD);
    for (int direction = 0; direction < DIRECTIONS; ++direction) {
        if (snake.motion >= 0 && direction == straight_back(snake.motion))
            continue;
        const int cell = cell_beside(head, direction, sight.edges_open != 0);
        if (cell != UNREACHED)
            seen.contested[cell] = true;
    }
}

}  // namespace

void read_sight(const ComputerSight& sight, SeenBoard& seen)
{
    const SeenSnake& self = sight.snakes[sight.self];
    seen.head = snake_cell(self, OWN_HEAD);
    seen.length = self.length;
    seen.motion = self.motion;
    seen.rival_count = 0;
    read_board(sight, seen);
    // The board marks bodies but not their necks, and says nothing of when
    // they move on: the lists say both. A mark no list explains stays shut.
    bool timed[BOARD_CELLS] = {};
    for (int s = 0; s < sight.snake_count; ++s) {
        const SeenSnake& snake = sight.snakes[s];
        const bool own = s == sight.self;
        // The deciding snake moves on whatever it answers; another that
        // stands may stand on.
        const bool goes_on = snake.moving != 0 && (own || snake.motion >= 0);
        const int stays = !own && could_bite(sight, snake) ? 1 : 0;
        for (int segment = OWN_HEAD; segment < snake.length; ++segment) {
            const int cell = snake_cell(snake, segment);
            // Segment k of a body of length L leaves its cell after L - k
            // moves; the head's cell is the neck's after the next one.
            const int opens = goes_on ? snake.length - segment + stays : NEVER_OPEN;
            if (!timed[cell] || opens > seen.passing.opens_in[cell])
                seen.passing.opens_in[cell] = opens;
            timed[cell] = true;
            if (own)
                seen.own_segment[cell] = segment;
        }
        if (!own && snake.moving != 0) {
            seen.rivals[seen.rival_count] = {snake_cell(snake, OWN_HEAD), 0, seen.rival_count + 1};
            ++seen.rival_count;
            mark_contested(sight, snake, seen);
        }
    }
    seen.eating = seen.passing;
    for (int cell = 0; cell < BOARD_CELLS; ++cell)
        if (seen.own_segment[cell] != NOT_OWN && seen.eating.opens_in[cell] < NEVER_OPEN)
            ++seen.eating.opens_in[cell];
}

void board_after_meal(const SeenBoard& seen, const Reach& reach, int food, OpeningGrid& after,
                      bool (&own_after)[BOARD_CELLS])
{
    const int moves = reach.arrival[food];
    after.edges_open = seen.passing.edges_open;
    for (int cell = 0; cell < BOARD_CELLS; ++cell) {
        const int opens = seen.passing.opens_in[cell];
        const bool own = seen.own_segment[cell] != NOT_OWN;
        // The bite keeps the tail in place for the last of those moves.
        const int left = opens - moves + (own ? 1 : 0);
        after.opens_in[cell] = opens >= NEVER_OPEN ? opens : std::max(0, left);
        own_after[cell] = own && after.opens_in[cell] > 0;
    }
    // The cell passed in move j is then segment `moves - j - 1` of a body
    // grown by one.
    const int grown = seen.length + 1;
    for (int cell = reach.came_from[food]; cell != UNREACHED; cell = reach.came_from[cell]) {
        after.opens_in[cell] = grown - (moves - reach.arrival[cell] - 1);
        own_after[cell] = true;
    }
    after.opens_in[food] = 0;
    own_after[food] = false;
}
