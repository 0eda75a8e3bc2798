#include "play/food.hpp"

#include <cstring>

#include "play/snakes.hpp"
#include "play/steering.hpp"
#include "play/trail.hpp"
#include "world/board.hpp"
#include "world/fixed_random.hpp"

// The classic food is eaten this many pixels into the move toward it: a
// fixed number, not a share of the 39-pixel cell.
constexpr int CLASSIC_BITE_STEP = 25;

static void show_food_piece(PlayScene& scene, int col, int row)
{
    if (scene.food_shown >= MOST_FOOD_PIECES)
        return;
    scene.food_cols[scene.food_shown] = col;
    scene.food_rows[scene.food_shown] = row;
    ++scene.food_shown;
}

static void show_no_food(PlayScene& scene)
{
    scene.food_shown = 0;
    std::memset(scene.food_cols, 0, sizeof scene.food_cols);
    std::memset(scene.food_rows, 0, sizeof scene.food_rows);
}

// The one piece of the game's own classic is the board's only CELL_ITEM;
// the count also finds a piece the snake has rubbed out without eating it.
static bool single_food_to_place(const PlayState& play)
{
    return count_cells(CELL_ITEM) == 0 || play.food_placed != 1;
}

static void update_single_food(PlayState& play)
{
    if (!single_food_to_place(play)) {
        if (Board[play.food_col][play.food_row] == CELL_ITEM)
            show_food_piece(play.scene, play.food_col, play.food_row);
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
    show_food_piece(play.scene, play.food_col, play.food_row);
    play.food_placed = 1;
}

// The cells a piece may not take: every segment of a snake where it
// stands at this phase of its move (the one behind the head has no mark on
// the board), the head's cell and, while it moves, the one it moves into.
static void mark_snake(const PlayState& play, const Snake& snake, bool (&covered)[BOARD_COLS][BOARD_ROWS])
{
    const auto cover = [&covered](int col, int row) {
        if (on_board(col, row))
            covered[col][row] = true;
    };
    cover(column_of_x(snake.head_x), row_of_y(snake.head_y));
    cover(snake.head_col, snake.head_row);
    int col = 0, row = 0;
    cell_ahead(snake, edges_open(play), col, row);
    cover(col, row);
    if (!snake.trail_x || !snake.trail_y)
        return;
    const std::size_t phase = row_start(snake.step);
    for (int m = 0; m < snake.length; ++m)
        cover(column_of_x(snake.trail_x[phase + m]), row_of_y(snake.trail_y[phase + m]));
}

static void mark_snakes(const PlayState& play, bool (&covered)[BOARD_COLS][BOARD_ROWS])
{
    std::memset(covered, 0, sizeof covered);
    for (int i = 0; i < snakes_in_play(play); ++i)
        if (!snake_of(play, i).gone)
            mark_snake(play, snake_of(play, i), covered);
}

// More pieces than one: each missing piece goes to a free cell the
// generator picks among all of them, so a piece is placed at once however
// full the board.
static void update_several_food(PlayState& play)
{
    bool snake[BOARD_COLS][BOARD_ROWS];
    mark_snakes(play, snake);
    for (int pieces = count_cells(CELL_ITEM); pieces < play.options.food; ++pieces) {
        int free_cells = 0;
        for (int col = 0; col < BOARD_COLS; ++col)
            for (int row = 0; row < BOARD_ROWS; ++row)
                free_cells += Board[col][row] == CELL_EMPTY && !snake[col][row];
        if (free_cells == 0)
            break;
        int chosen = fixed_random() % free_cells;
        for (int col = 0; col < BOARD_COLS && chosen >= 0; ++col)
            for (int row = 0; row < BOARD_ROWS && chosen >= 0; ++row)
                if (Board[col][row] == CELL_EMPTY && !snake[col][row] && chosen-- == 0)
                    Board[col][row] = CELL_ITEM;
    }
    for (int col = 0; col < BOARD_COLS; ++col)
        for (int row = 0; row < BOARD_ROWS; ++row)
            if (Board[col][row] == CELL_ITEM)
                show_food_piece(play.scene, col, row);
}

void update_classic_food(PlayState& play)
{
    play.items_left = count_cells(CELL_ITEM);
    show_no_food(play.scene);
    // Several snakes place even one piece on a free cell: none appears
    // under a head whose body leaves no mark.
    if (play.options.food > 1 || several_snakes(play))
        update_several_food(play);
    else
        update_single_food(play);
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

void eat_food(PlayState& play, Snake& snake, StepAsks& asks)
{
    if (snake.step != bite_step())
        return;
    // head_col and head_row still name the cell the move began in, so the
    // neighbour in the direction of motion is where the move goes.
    int col = 0, row = 0;
    cell_ahead(snake, edges_open(play), col, row);
    if (col == snake.head_col && row == snake.head_row)
        return;
    if (board_cell(col, row) != food_code())
        return;
    ask_sound(asks, SOUND_EAT);
    // The trail rows hold MAX_LENGTH + 1 entries and a push writes entry
    // `length`: a snake that long still eats, it just grows no further.
    if (snake.length < MAX_LENGTH)
        ++snake.length;
    Board[col][row] = CELL_EMPTY;
    if (variant != VARIANT_LABYRINTH)
        play.food_placed = 0;
}
