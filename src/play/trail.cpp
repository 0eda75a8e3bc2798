#include "play/trail.hpp"

#include "view/sprites.hpp"
#include "world/board.hpp"

void allocate_trail(std::vector<int>& xs, std::vector<int>& ys, PlayState& play)
{
    const std::size_t entries = static_cast<std::size_t>(cell_size) * TRAIL_ENTRIES;
    xs.assign(entries, cell_left(START_COL));
    ys.assign(entries, cell_top(START_ROW));
    play.trail_x = xs.data();
    play.trail_y = ys.data();
}

// Every move is exactly cell_size frames long, so segment k stands, at
// phase p, where the head stood at phase p k + 1 moves ago: entry k of
// row p. One short row per phase replaces a long list of pixels.
static std::size_t row_start(int phase) { return static_cast<std::size_t>(phase) * TRAIL_ENTRIES; }

void push_trail(PlayState& play, int phase, int x, int y)
{
    int* xs = play.trail_x + row_start(phase);
    int* ys = play.trail_y + row_start(phase);
    // length never passes MAX_LENGTH (eating stops there), so entry
    // `length` is the last one a row has.
    for (int k = play.length; k >= 1; --k) {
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

void clear_start_cell(PlayState& play)
{
    // Halfway through a move the head has left its start cell for good;
    // whatever lay there (a body mark, the food) is gone.
    if (play.step != cell_size / 2)
        return;
    if (on_board(play.head_col, play.head_row))
        Board[play.head_col][play.head_row] = CELL_EMPTY;
}

void mark_body_cells(PlayState& play)
{
    if (play.length < 1)
        return;
    const int* xs = play.trail_x + row_start(play.step);
    const int* ys = play.trail_y + row_start(play.step);
    // Entry 0, right behind the head, is never marked: a snake of 1 or 2
    // segments leaves no CELL_BODY at all, which is why the labyrinth can
    // only collide from 3 segments on.
    for (int i = 1; i < play.length; ++i)
        set_cell_at(xs[i], ys[i], CELL_BODY);
    // Marks are never swept; the tail's cell is emptied as it moves on.
    set_cell_at(xs[play.length - 1], ys[play.length - 1], CELL_EMPTY);
}

void draw_body(const PlayState& play)
{
    if (play.length < 1)
        return;
    const SpriteRect segment = sprite_rect(SPR_BODY);
    const int* xs = play.trail_x + row_start(play.step);
    const int* ys = play.trail_y + row_start(play.step);
    // Each segment once, later ones over earlier ones; at a corner two
    // neighbours overlap in the middle of the move. Held, the whole body
    // reaches the display as one batch, still in this order.
    al_hold_bitmap_drawing(true);
    for (int m = 0; m < play.length; ++m)
        draw_sprite_scaled(segment, xs[m], ys[m], cell_size, cell_size);
    al_hold_bitmap_drawing(false);
}

void draw_pending_segment(const PlayState& play)
{
    if (play.length < 1)
        return;
    const int col = column_of_x(play.head_x);
    const int row = row_of_y(play.head_y);
    // A head moving left or up is inside its destination cell from the
    // first pixel; one moving right or down is still in its start cell, so
    // the destination is the next one over.
    const bool into_food[] = {
        (play.motion == HEADING_LEFT || play.motion == HEADING_UP) && board_cell(col, row) == CELL_FOOD,
        play.motion == HEADING_RIGHT && board_cell(col + 1, row) == CELL_FOOD,
        play.motion == HEADING_DOWN && board_cell(col, row + 1) == CELL_FOOD,
    };
    // Where the tail stood when the move began: the snake looks grown while
    // it travels into the food, and after the bite that place is its last
    // segment.
    const SpriteRect segment = sprite_rect(SPR_BODY);
    const int x = (play.trail_x + row_start(0))[play.length];
    const int y = (play.trail_y + row_start(0))[play.length];
    for (bool pending : into_food) {
        if (pending)
            draw_sprite_scaled(segment, x, y, cell_size, cell_size);
    }
}
