#include "play/trail.hpp"

#include <algorithm>

#include "world/board.hpp"

void allocate_trail(std::vector<int>& xs, std::vector<int>& ys, PlayState& play)
{
    const std::size_t entries = static_cast<std::size_t>(cell_size) * TRAIL_ENTRIES;
    xs.assign(entries * MOST_SNAKES, cell_left(START_COL));
    ys.assign(entries * MOST_SNAKES, cell_top(START_ROW));
    play.trail_x = xs.data();
    play.trail_y = ys.data();
    // Every snake a game may hold has its tables from the start.
    for (int i = 0; i < MOST_SNAKES - 1; ++i) {
        play.rivals[i].trail_x = xs.data() + entries * static_cast<std::size_t>(i + 1);
        play.rivals[i].trail_y = ys.data() + entries * static_cast<std::size_t>(i + 1);
    }
}

// Every move is exactly cell_size frames long, so segment k stands, at
// phase p, where the head stood at phase p k + 1 moves ago: entry k of
// row p. One short row per phase replaces a long list of pixels.
std::size_t row_start(int phase) { return static_cast<std::size_t>(phase) * TRAIL_ENTRIES; }

void push_trail(Snake& snake, int phase, int x, int y)
{
    int* xs = snake.trail_x + row_start(phase);
    int* ys = snake.trail_y + row_start(phase);
    // length never passes MAX_LENGTH (eating stops there), so entry
    // `length` is the last one a row has.
    for (int k = snake.length; k >= 1; --k) {
        xs[k] = xs[k - 1];
        ys[k] = ys[k - 1];
    }
    xs[0] = x;
    ys[0] = y;
}

// Trail positions are ones the head held on the board, so their cell is on
// it; the check only keeps a broken invariant from writing outside Board.
static void set_cell_at(int x, int y, int code)
{
    const int col = column_of_x(x);
    const int row = row_of_y(y);
    if (on_board(col, row))
        Board[col][row] = code;
}

void clear_start_cell(Snake& snake)
{
    // Halfway through a move the head has left its start cell for good;
    // whatever lay there (a body mark, the food) is gone.
    if (snake.step != cell_size / 2)
        return;
    if (on_board(snake.head_col, snake.head_row))
        Board[snake.head_col][snake.head_row] = CELL_EMPTY;
}

void mark_body_cells(Snake& snake)
{
    if (snake.length < 1)
        return;
    const int* xs = snake.trail_x + row_start(snake.step);
    const int* ys = snake.trail_y + row_start(snake.step);
    // Entry 0, right behind the head, is never marked: a snake of 1 or 2
    // segments leaves no CELL_BODY at all, which is why the labyrinth can
    // only collide from 3 segments on.
    for (int i = 1; i < snake.length; ++i)
        set_cell_at(xs[i], ys[i], CELL_BODY);
    // Marks are never swept; the tail's cell is emptied as it moves on.
    set_cell_at(xs[snake.length - 1], ys[snake.length - 1], CELL_EMPTY);
}

// The body as the picture shows it: the segments at the phase the move had
// before the head went on, each drawn once, later ones over earlier ones.
void note_body(const Snake& snake, SnakeScene& scene)
{
    const int shown_before = scene.body_length;
    scene.body_length = std::clamp(snake.length, 0, TRAIL_ENTRIES);
    const int* xs = snake.trail_x + row_start(snake.step);
    const int* ys = snake.trail_y + row_start(snake.step);
    std::copy_n(xs, scene.body_length, scene.body_x);
    std::copy_n(ys, scene.body_length, scene.body_y);
    // Entries past the body are 0, so that two scenes of one picture are
    // equal byte for byte.
    for (int m = scene.body_length; m < shown_before; ++m)
        scene.body_x[m] = scene.body_y[m] = 0;
}

void note_pending_segment(const Snake& snake, SnakeScene& scene)
{
    scene.pending_segments = scene.pending_x = scene.pending_y = 0;
    if (snake.length < 1)
        return;
    const int col = column_of_x(snake.head_x);
    const int row = row_of_y(snake.head_y);
    // A head moving left or up is inside its destination cell from the
    // first pixel; one moving right or down is still in its start cell, so
    // the destination is the next one over.
    const bool into_food[] = {
        (snake.motion == HEADING_LEFT || snake.motion == HEADING_UP) && board_cell(col, row) == CELL_FOOD,
        snake.motion == HEADING_RIGHT && board_cell(col + 1, row) == CELL_FOOD,
        snake.motion == HEADING_DOWN && board_cell(col, row + 1) == CELL_FOOD,
    };
    // Where the tail stood when the move began: the snake looks grown while
    // it travels into the food, and after the bite that place is its last
    // segment.
    for (bool pending : into_food)
        scene.pending_segments += pending ? 1 : 0;
    if (scene.pending_segments == 0)
        return;
    scene.pending_x = (snake.trail_x + row_start(0))[snake.length];
    scene.pending_y = (snake.trail_y + row_start(0))[snake.length];
}
