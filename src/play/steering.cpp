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

CellStep motion_step(const PlayState& play)
{
    if (play.motion < HEADING_LEFT || play.motion > HEADING_DOWN)
        return {0, 0};
    const ArrowKey& arrow = ARROW_KEYS[play.motion - HEADING_LEFT];
    return {arrow.d_col, arrow.d_row};
}

bool edges_open(const PlayState& play)
{
    return variant == VARIANT_CLASSIC && play.options.edges == EDGES_OPEN;
}

static int wrapped(int value, int count) { return (value % count + count) % count; }

void cell_ahead(const PlayState& play, int& col, int& row)
{
    const CellStep ahead = motion_step(play);
    col = play.head_col + ahead.d_col;
    row = play.head_row + ahead.d_row;
    if (edges_open(play)) {
        col = wrapped(col, BOARD_COLS);
        row = wrapped(row, BOARD_ROWS);
    }
}

// Through an open edge the head comes back in at the other side: its
// place stays on the board, a pixel past the far edge standing for a
// pixel short of this one, so every cell and segment it makes is a cell of
// the board.
static void wrap_head(PlayState& play)
{
    if (!edges_open(play))
        return;
    play.head_x = board_x + wrapped(play.head_x - board_x, BOARD_COLS * cell_size);
    play.head_y = board_y + wrapped(play.head_y - board_y, BOARD_ROWS * cell_size);
}

void stop_snake(PlayState& play) { play.motion = HEADING_NONE; }

void unlock_turns(PlayState& play)
{
    for (bool& lock : play.locks)
        lock = false;
}

void update_head_cell(PlayState& play)
{
    play.head_col = column_of_x(play.head_x);
    play.head_row = row_of_y(play.head_y);
}

// Pressed while the play goes on; an outcome's frozen snake takes no
// turns, and the next play starts with none remembered.
void remember_turns(PlayState& play, const InputRecord& input)
{
    if (play.remember_turns != 1 || play.outcome != OUTCOME_NONE)
        return;
    for (const ArrowKey& arrow : ARROW_KEYS)
        if (key_pressed(input, arrow.key) && play.remembered_count < MOST_REMEMBERED_TURNS)
            play.remembered_turns[play.remembered_count++] = arrow.key;
}

void forget_turns(PlayState& play)
{
    play.remembered_count = 0;
    play.boundary_turn = 0;
}

// The oldest turn remembered is taken at this boundary, whatever the rules
// make of it: refused, it is gone.
static void take_remembered_turn(PlayState& play)
{
    play.boundary_turn = 0;
    if (play.remembered_count == 0)
        return;
    play.boundary_turn = play.remembered_turns[0];
    --play.remembered_count;
    for (int i = 0; i < play.remembered_count; ++i)
        play.remembered_turns[i] = play.remembered_turns[i + 1];
}

bool arrow_held(const PlayState& play, const InputRecord& input, const ArrowKey& arrow)
{
    return key_held(input, arrow.key) || play.boundary_turn == arrow.key;
}

static bool accepts(const PlayState& play, const InputRecord& input, const SteeringKey& rule)
{
    const ArrowKey& arrow = ARROW_KEYS[rule.direction];
    if (!arrow_held(play, input, arrow) || play.locks[rule.direction])
        return false;
    // The classic head goes wherever it is sent; running into something is
    // the collision test's business, not steering's.
    if (variant != VARIANT_LABYRINTH)
        return true;
    return board_cell(play.head_col + arrow.d_col, play.head_row + arrow.d_row) <= HIGHEST_PASSABLE_CODE;
}

void read_steering_keys(PlayState& play, const InputRecord& input)
{
    take_remembered_turn(play);
    for (const SteeringKey& rule : STEERING_KEYS) {
        if (!accepts(play, input, rule))
            continue;
        play.heading = rule.heading;
        play.motion = rule.heading;
        play.locks[rule.opposite] = true;
        play.locks[rule.cross_a] = false;
        play.locks[rule.cross_b] = false;
    }
}

void advance_head(PlayState& play)
{
    const CellStep pixel = motion_step(play);
    if (pixel.d_col == 0 && pixel.d_row == 0)
        return;
    // The position before the pixel is taken: it is where the first
    // segment will stand at this phase of the next move.
    push_trail(play, play.step, play.head_x, play.head_y);
    ++play.step;
    play.head_x += pixel.d_col;
    play.head_y += pixel.d_row;
    wrap_head(play);
}

void note_head(PlayState& play)
{
    PlayScene& scene = play.scene;
    scene.head_heading = play.heading;
    scene.head_x = play.head_x;
    scene.head_y = play.head_y;
    scene.head_grown = play.outcome_frames;
}

void finish_move(PlayState& play)
{
    if (play.step != cell_size)
        return;
    play.step = 0;
    // The classic head runs on into the next cell; the labyrinth's rests
    // until a key sends it on. The locks outlive the stop, so a head that
    // has just moved right still refuses left.
    if (variant == VARIANT_LABYRINTH)
        stop_snake(play);
}
