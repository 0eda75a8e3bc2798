#include "play/steering.hpp"

#include "play/trail.hpp"
#include "world/board.hpp"

// The labyrinth lets the head turn only toward empty cells, items and food;
// walls (3) and the body (5 and up) refuse it.
constexpr int HIGHEST_PASSABLE_CODE = CELL_FOOD;

// One arrow key: where it looks, where it sends the head, which locks it
// moves. The lock of the opposite direction is what refuses a turn
// straight back; the crossing axis is freed so the next turn can go
// either way.
struct SteeringKey {
    Direction direction;
    Heading heading;
    Direction opposite;
    Direction cross_a;
    Direction cross_b;
};

// In this order: when several keys are down, the last one accepted decides.
constexpr SteeringKey STEERING_KEYS[] = {
    {DIRECTION_LEFT, HEADING_LEFT, DIRECTION_RIGHT, DIRECTION_UP, DIRECTION_DOWN},
    {DIRECTION_RIGHT, HEADING_RIGHT, DIRECTION_LEFT, DIRECTION_UP, DIRECTION_DOWN},
    {DIRECTION_UP, HEADING_UP, DIRECTION_DOWN, DIRECTION_LEFT, DIRECTION_RIGHT},
    {DIRECTION_DOWN, HEADING_DOWN, DIRECTION_UP, DIRECTION_LEFT, DIRECTION_RIGHT},
};

CellStep motion_step(const Snake& snake)
{
    if (snake.motion < HEADING_LEFT || snake.motion > HEADING_DOWN)
        return {0, 0};
    const ArrowKey& arrow = ARROW_KEYS[snake.motion - HEADING_LEFT];
    return {arrow.d_col, arrow.d_row};
}

bool edges_open(const PlayState& play)
{
    return variant == VARIANT_CLASSIC && play.options.edges == EDGES_OPEN;
}

static int wrapped(int value, int count) { return (value % count + count) % count; }

void step_cell(int& col, int& row, CellStep step, bool open)
{
    col += step.d_col;
    row += step.d_row;
    if (open) {
        col = wrapped(col, BOARD_COLS);
        row = wrapped(row, BOARD_ROWS);
    }
}

void cell_ahead(const Snake& snake, bool open, int& col, int& row)
{
    col = snake.head_col;
    row = snake.head_row;
    step_cell(col, row, motion_step(snake), open);
}

// Through an open edge the head comes back in at the other side: its
// place stays on the board, a pixel past the far edge standing for a
// pixel short of this one, so every cell and segment it makes is a cell of
// the board.
static void wrap_head(Snake& snake, bool open)
{
    if (!open)
        return;
    snake.head_x = board_x + wrapped(snake.head_x - board_x, BOARD_COLS * cell_size);
    snake.head_y = board_y + wrapped(snake.head_y - board_y, BOARD_ROWS * cell_size);
}

void stop_snake(Snake& snake) { snake.motion = HEADING_NONE; }

void unlock_turns(Snake& snake)
{
    for (bool& lock : snake.locks)
        lock = false;
}

void update_head_cell(Snake& snake)
{
    snake.head_col = column_of_x(snake.head_x);
    snake.head_row = row_of_y(snake.head_y);
}

// Pressed while the play goes on; an outcome's frozen snake takes no
// turns, and the next play starts with none remembered.
void remember_turns(const PlayState& play, Snake& snake, const InputRecord& input)
{
    if (play.remember_turns != 1 || play.outcome != OUTCOME_NONE)
        return;
    for (const ArrowKey& arrow : ARROW_KEYS)
        if (key_pressed(input, arrow.key) && snake.remembered_count < MOST_REMEMBERED_TURNS)
            snake.remembered_turns[snake.remembered_count++] = arrow.key;
}

void forget_turns(Snake& snake)
{
    snake.remembered_count = 0;
    snake.boundary_turn = 0;
}

// The oldest turn remembered is taken at this boundary, whatever the rules
// make of it: refused, it is gone.
static void take_remembered_turn(Snake& snake)
{
    snake.boundary_turn = 0;
    if (snake.remembered_count == 0)
        return;
    snake.boundary_turn = snake.remembered_turns[0];
    --snake.remembered_count;
    for (int i = 0; i < snake.remembered_count; ++i)
        snake.remembered_turns[i] = snake.remembered_turns[i + 1];
}

bool arrow_held(const Snake& snake, const InputRecord& input, const ArrowKey& arrow)
{
    return key_held(input, arrow.key) || snake.boundary_turn == arrow.key;
}

static bool accepts(const Snake& snake, const InputRecord& input, const SteeringKey& rule)
{
    const ArrowKey& arrow = ARROW_KEYS[rule.direction];
    if (!arrow_held(snake, input, arrow) || snake.locks[rule.direction])
        return false;
    // The classic head goes wherever it is sent; running into something is
    // the collision test's business, not steering's.
    if (variant != VARIANT_LABYRINTH)
        return true;
    return board_cell(snake.head_col + arrow.d_col, snake.head_row + arrow.d_row) <= HIGHEST_PASSABLE_CODE;
}

void read_steering_keys(Snake& snake, const InputRecord& input)
{
    take_remembered_turn(snake);
    for (const SteeringKey& rule : STEERING_KEYS) {
        if (!accepts(snake, input, rule))
            continue;
        snake.heading = rule.heading;
        snake.motion = rule.heading;
        snake.locks[rule.opposite] = true;
        snake.locks[rule.cross_a] = false;
        snake.locks[rule.cross_b] = false;
    }
}

void advance_head(Snake& snake, bool open)
{
    const CellStep pixel = motion_step(snake);
    if (pixel.d_col == 0 && pixel.d_row == 0)
        return;
    // The position before the pixel is taken: it is where the first
    // segment will stand at this phase of the next move.
    push_trail(snake, snake.step, snake.head_x, snake.head_y);
    ++snake.step;
    snake.head_x += pixel.d_col;
    snake.head_y += pixel.d_row;
    wrap_head(snake, open);
}

void note_head(const Snake& snake, int grown, SnakeScene& seen)
{
    seen.head_heading = snake.heading;
    seen.head_x = snake.head_x;
    seen.head_y = snake.head_y;
    seen.head_grown = grown;
}

void finish_move(Snake& snake)
{
    if (snake.step != cell_size)
        return;
    snake.step = 0;
    // The classic head runs on into the next cell; the labyrinth's rests
    // until a key sends it on. The locks outlive the stop, so a head that
    // has just moved right still refuses left.
    if (variant == VARIANT_LABYRINTH)
        stop_snake(snake);
}
