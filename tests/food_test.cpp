// Food: classic food from the unseeded generator, eating, labyrinth
// pick-up, and the cap on the length.

#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "helpers/boards.hpp"
#include "helpers/frames.hpp"
#include "helpers/keys.hpp"
#include "helpers/pixels.hpp"
#include "helpers/sample_log.hpp"
#include "helpers/scoped_swaps.hpp"
#include "world/fixed_random.hpp"

namespace {

using namespace snake;

using Food = PlayOnATinyScreen;

// The cells the classic food tries, in order, from the state the generator
// has at program start (as if seeded with 1, as glibc's rand()).
std::vector<std::pair<int, int>> first_food_tries(int count)
{
    restart_fixed_random(1);
    std::vector<std::pair<int, int>> tries;
    for (int i = 0; i < count; ++i) {
        const int col = fixed_random() % BOARD_COLS;
        const int row = fixed_random() % BOARD_ROWS;
        tries.emplace_back(col, row);
    }
    restart_fixed_random(1);
    return tries;
}

bool shows_food_at(int col, int row)
{
    return inside(sheet_point_at(cell_left(col), cell_top(row)), sprite_rect(SPR_FOOD));
}

TEST_F(Food, ClassicPiecesLieWhereTheUnseededRandPutsThem)
{
    look_at_pixels();
    const auto tries = first_food_tries(4);
    for (int i = 0; i < 4; ++i)
        ASSERT_NE(tries[i], std::make_pair(START_COL, START_ROW)) << "the head would hide try " << i;
    ASSERT_NE(tries[2], tries[3]);

    HeadlessPlay game;
    start_play(game, CLASSIC_GEOMETRY);
    CodedSheet sheet;
    blank_screen();
    ASSERT_TRUE(frame(game));
    auto [col, row] = tries[0];
    EXPECT_EQ(Board[col][row], CELL_ITEM) << "the first try always lands on the empty board";
    EXPECT_EQ(game.play.food_col, col);
    EXPECT_EQ(game.play.food_row, row);
    EXPECT_EQ(game.play.food_placed, 1);
    EXPECT_EQ(game.play.items_left, 0) << "counted before this frame placed the piece";
    EXPECT_TRUE(shows_food_at(col, row));

    // A piece rubbed out by the snake is replaced in the next frame.
    Board[col][row] = CELL_EMPTY;
    blank_screen();
    ASSERT_TRUE(frame(game));
    std::tie(col, row) = tries[1];
    EXPECT_EQ(Board[col][row], CELL_ITEM);
    EXPECT_TRUE(shows_food_at(col, row));

    // A try on a body cell places and draws nothing; the next frame tries
    // the next pair of numbers.
    Board[col][row] = CELL_EMPTY;
    const auto [body_col, body_row] = tries[2];
    Board[body_col][body_row] = CELL_BODY;
    blank_screen();
    ASSERT_TRUE(frame(game));
    EXPECT_EQ(game.play.food_placed, 0);
    EXPECT_EQ(game.play.food_col, body_col);
    EXPECT_EQ(game.play.food_row, body_row);
    EXPECT_EQ(count_cells(CELL_ITEM), 0);
    EXPECT_FALSE(shows_food_at(body_col, body_row));
    EXPECT_EQ(Board[body_col][body_row], CELL_BODY);

    blank_screen();
    ASSERT_TRUE(frame(game));
    std::tie(col, row) = tries[3];
    EXPECT_EQ(Board[col][row], CELL_ITEM);
    EXPECT_EQ(game.play.food_placed, 1);
    EXPECT_TRUE(shows_food_at(col, row));
}

TEST_F(Food, TheClassicHeadBitesTwentyFivePixelsIntoTheMove)
{
    HeadlessPlay game;
    start_classic_with_food(game, START_COL + 1, START_ROW);
    // Beside the path: one below the destination, one above the start.
    Board[START_COL + 1][START_ROW + 1] = CELL_ITEM;
    Board[START_COL][START_ROW - 1] = CELL_ITEM;
    frames(game, RIGHT, 24);
    EXPECT_EQ(game.play.length, 0);
    EXPECT_EQ(Board[START_COL + 1][START_ROW], CELL_ITEM);
    EXPECT_TRUE(host.samples.empty());

    ASSERT_TRUE(frame(game, RIGHT));
    EXPECT_EQ(game.play.step, 25);
    EXPECT_EQ(game.play.length, 1);
    EXPECT_EQ(Board[START_COL + 1][START_ROW], CELL_EMPTY);
    EXPECT_EQ(game.play.food_placed, 0);
    ASSERT_EQ(heard_in_order(), std::vector<std::string>{"eat"});
    EXPECT_EQ(host.samples[0].flip, 24) << "in the 25th frame";

    frames(game, RIGHT, 14);
    EXPECT_EQ(game.play.step, 0);
    EXPECT_EQ(Board[START_COL + 1][START_ROW + 1], CELL_ITEM);
    EXPECT_EQ(Board[START_COL][START_ROW - 1], CELL_ITEM);
    EXPECT_EQ(game.play.length, 1);
    EXPECT_EQ(game.play.collided, 0);
}

TEST_F(Food, TheLabyrinthEatsOnArrivalAndPicksUpOneFrameLater)
{
    HeadlessPlay game;
    BoardPicture rows = OPEN_BOARD;
    rows[13] = "...........*o........";
    start_labyrinth_on(game, rows);
    const long first_flip = host.flips;

    frames(game, RIGHT, cell_size - 1);
    EXPECT_EQ(game.play.length, 0);
    EXPECT_EQ(Board[11][13], CELL_FOOD);
    ASSERT_TRUE(frame(game, RIGHT));
    EXPECT_EQ(game.play.length, 1) << "eaten in the arrival frame";
    EXPECT_EQ(Board[11][13], CELL_EMPTY);
    ASSERT_EQ(heard_in_order(), std::vector<std::string>{"eat"});
    EXPECT_EQ(host.samples[0].flip, first_flip + cell_size - 1);

    frames(game, RIGHT, cell_size);
    EXPECT_EQ(column_of_x(game.play.head_x), 12);
    EXPECT_EQ(Board[12][13], CELL_ITEM) << "an item is not eaten on arrival";
    const long arrival_flips = host.flips;
    ASSERT_TRUE(frame(game, NOTHING));
    EXPECT_EQ(Board[12][13], CELL_EMPTY) << "picked up at rest, one frame later";
    EXPECT_EQ(game.play.length, 1);
    ASSERT_EQ(heard_in_order(), (std::vector<std::string>{"eat", "pickup"}));
    EXPECT_EQ(host.samples[1].flip, arrival_flips);
}

TEST_F(Food, AFullLengthSnakeStillEatsButGrowsNoFurther)
{
    HeadlessPlay game;
    BoardPicture rows = OPEN_BOARD;
    rows[13] = "...........*.........";
    start_labyrinth_on(game, rows);
    game.play.length = MAX_LENGTH;
    frames(game, RIGHT, cell_size);
    EXPECT_EQ(Board[11][13], CELL_EMPTY);
    EXPECT_EQ(heard_in_order(), std::vector<std::string>{"eat"});
    EXPECT_EQ(game.play.length, MAX_LENGTH);
    EXPECT_EQ(MAX_LENGTH, 356);
    // The next move pushes entry 356 of every row, the last one a row has
    // (the sanitizer build checks the last row's end).
    frames(game, RIGHT, cell_size);
    EXPECT_EQ(game.play.length, MAX_LENGTH);
}

}  // namespace
