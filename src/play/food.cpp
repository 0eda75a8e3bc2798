#include "play/food.hpp"

#include "play/steering.hpp"
#include "world/board.hpp"
#include "world/fixed_random.hpp"

// The classic food is eaten this many pixels into the move toward it: a
// fixed number, not a share of the 39-pixel cell.
constexpr int CLASSIC_BITE_STEP = 25;

static void show_classic_food(PlayState& play)
{
    play.scene.food_shown = 1;
    play.scene.food_col = play.food_col;
    play.scene.food_row = play.food_row;
}

// The classic food is the board's only CELL_ITEM; the count also finds a
// piece the snake has rubbed out without eating it.
static bool classic_food_to_place(const PlayState& play)
{
    return count_cells(CELL_ITEM) == 0 || play.food_placed != 1;
}

void update_classic_food(PlayState& play)
{
    play.items_left = count_cells(CELL_ITEM);
    play.scene.food_shown = play.scene.food_col = play.scene.food_row = 0;
    if (!classic_food_to_place(play)) {
        if (Board[play.food_col][play.food_row] == CELL_ITEM)
            show_classic_food(play);
        return;
    }
    // The generator is never seeded: every run places the same pieces in
    // the same order. Column first, then row.
    play.food_col = fixed_random() % BOARD_COLS;
    play.food_row = fixed_random() % BOARD_ROWS;
    play.food_placed = 0;
    int& cell = Board[play.food_col][play.food_row];
    // A body cell refuses the piece; the next frame tries again, for as
    // many frames as it takes.
    if (cell != CELL_EMPTY && cell != CELL_ITEM)
        return;
    cell = CELL_ITEM;
    show_classic_food(play);
    play.food_placed = 1;
}

void pick_up_item(PlayState& play, StepAsks& asks)
{
    if (board_cell(play.head_col, play.head_row) != CELL_ITEM)
        return;
    ask_sound(asks, SOUND_PICKUP);
    Board[play.head_col][play.head_row] = CELL_EMPTY;
}

static int food_code() { return variant == VARIANT_LABYRINTH ? CELL_FOOD : CELL_ITEM; }

// The classic head bites early, the labyrinth's on arrival.
static int bite_step() { return variant == VARIANT_LABYRINTH ? cell_size : CLASSIC_BITE_STEP; }

void eat_food(PlayState& play, StepAsks& asks)
{
    if (play.step != bite_step())
        return;
    // head_col and head_row still name the cell the move began in, so the
    // neighbour in the direction of motion is where the move goes.
    const CellStep ahead = motion_step(play);
    const int col = play.head_col + ahead.d_col;
    const int row = play.head_row + ahead.d_row;
    if (col == play.head_col && row == play.head_row)
        return;
    if (board_cell(col, row) != food_code())
        return;
    ask_sound(asks, SOUND_EAT);
    // The trail rows hold MAX_LENGTH + 1 entries and a push writes entry
    // `length`: a snake that long still eats, it just grows no further.
    if (play.length < MAX_LENGTH)
        ++play.length;
    Board[col][row] = CELL_EMPTY;
    if (variant != VARIANT_LABYRINTH)
        play.food_placed = 0;
}
