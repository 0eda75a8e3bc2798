// The classic's options in play: a faster snake is the same play in fewer
// pictures, open edges let the head through to the other side, and several
// pieces of food lie on free cells of their own.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "harness/replay.hpp"
#include "helpers/boards.hpp"
#include "helpers/frames.hpp"
#include "helpers/keys.hpp"
#include "helpers/pixels.hpp"
#include "helpers/scoped_swaps.hpp"
#include "play/outcomes.hpp"
#include "play/play_step.hpp"
#include "view/play_picture.hpp"
#include "view/snake_picture.hpp"
#include "view/sprites.hpp"
#include "world/fixed_random.hpp"
#include "world/settings.hpp"

namespace {

using namespace snake;

using ClassicPlay = PlayOnATinyScreen;

// The play as a state, all but the clock, which counts real seconds at
// every speed.
std::string state_without_clock(const HeadlessPlay& game)
{
    std::ostringstream out;
    for (const auto& [field, value] : replay_state(game))
        if (field != "clock_seconds")
            out << field << '=' << value << ' ';
    return out.str();
}

// A classic play at `speed` from the start cell, its food two cells up,
// and the keys of `polls`, one a picture; the states after each picture.
std::vector<std::string> classic_states(int speed, const std::vector<KeySet>& polls)
{
    HeadlessPlay game;
    restart_fixed_random(1);
    start_classic_with_food(game, START_COL, START_ROW - 2);
    game.play.options.speed = speed;
    for (const KeySet& held : polls)
        hold_keys(held);
    std::vector<std::string> states;
    while (!host.script.empty() && game.play.outcome == OUTCOME_NONE && run_frames(game, 1) == 1)
        states.push_back(state_without_clock(game));
    return states;
}

// Up into the food, left along a row, down, and on into the left edge:
// turns, a bite, the growth and a crash; a poll for every k steps of the
// rules, the key of the first of them.
std::vector<KeySet> turning_play(int k)
{
    std::vector<KeySet> polls;
    for (int step = 0; step < 900; step += k) {
        const int cell = step / 39;
        polls.push_back(cell < 3 ? UP : cell < 5 ? LEFT : cell < 6 ? DOWN : LEFT);
    }
    return polls;
}

TEST_F(ClassicPlay, AFasterSnakeShowsEveryKthStateOfTheSameKeysAtTheGamesOwnPace)
{
    for (int k : {2, 3, 5}) {
        SCOPED_TRACE(testing::Message() << "x" << k);
        const std::vector<KeySet> fast_polls = turning_play(k);
        // The same keys held through the k steps of each picture: the first
        // of them finds a key gone down, the others find it held.
        std::vector<KeySet> slow_polls;
        for (const KeySet& held : fast_polls)
            slow_polls.insert(slow_polls.end(), static_cast<std::size_t>(k), held);
        const std::vector<std::string> slow = classic_states(1, slow_polls);
        const std::vector<std::string> fast = classic_states(k, fast_polls);
        ASSERT_GT(fast.size(), 20u);
        for (std::size_t i = 0; i < fast.size() && (i + 1) * k - 1 < slow.size(); ++i)
            ASSERT_EQ(fast[i], slow[(i + 1) * k - 1]) << "picture " << i;
        EXPECT_NE(fast.back().find("outcome=2 "), std::string::npos) << "the crash is reached";
        EXPECT_NE(fast.back().find("length=1 "), std::string::npos) << "with the food eaten";
    }
}

// A classic play on an empty board, the edges open, the head resting on a
// cell with its heading of motion.
void play_open_edges(HeadlessPlay& game, int col, int row, Heading motion)
{
    start_classic_with_food(game, 0, 0);
    Board[0][0] = CELL_EMPTY;
    game.play.food_placed = 0;
    game.play.options = {1, EDGES_OPEN, 3};
    place_head(game.play, col, row);
    game.play.motion = game.play.heading = motion;
}

TEST_F(ClassicPlay, ThroughAnOpenEdgeTheHeadComesBackInAtTheOtherSide)
{
    struct Case {
        const char* edge;
        int col, row;
        Heading motion;
        int to_col, to_row;
        int next_col, next_row;
    };
    const Case cases[] = {
        {"left", 0, 5, HEADING_LEFT, BOARD_COLS - 1, 5, BOARD_COLS - 2, 5},
        {"right", BOARD_COLS - 1, 5, HEADING_RIGHT, 0, 5, 1, 5},
        {"top", 7, 0, HEADING_UP, 7, BOARD_ROWS - 1, 7, BOARD_ROWS - 2},
        {"bottom", 7, BOARD_ROWS - 1, HEADING_DOWN, 7, 0, 7, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        HeadlessPlay game;
        play_open_edges(game, c.col, c.row, c.motion);
        frames(game, NOTHING, cell_size);
        EXPECT_EQ(game.play.outcome, OUTCOME_NONE) << "no crash";
        EXPECT_EQ(game.play.head_x, cell_left(c.to_col));
        EXPECT_EQ(game.play.head_y, cell_top(c.to_row));
        // On through the next cell as anywhere on the board.
        frames(game, NOTHING, cell_size);
        EXPECT_EQ(game.play.outcome, OUTCOME_NONE);
        EXPECT_EQ(game.play.head_x, cell_left(c.next_col));
        EXPECT_EQ(game.play.head_y, cell_top(c.next_row));
    }
}

TEST_F(ClassicPlay, AHeadTurnsOnTheCellJustInsideAnOpenEdge)
{
    HeadlessPlay game;
    play_open_edges(game, 1, 5, HEADING_LEFT);
    // On the cell just inside the left edge, down.
    frames(game, NOTHING, cell_size - 1);
    hold_keys(DOWN, 2 * cell_size + 2);
    frames(game, DOWN, 1);
    run_frames(game, 2 * cell_size);
    EXPECT_EQ(game.play.outcome, OUTCOME_NONE);
    EXPECT_EQ(column_of_x(game.play.head_x), 0) << "it turned at column 0, not through the edge";
    EXPECT_GT(row_of_y(game.play.head_y), 5);
}

TEST_F(ClassicPlay, RunningIntoTheBodyAcrossAnOpenEdgeIsACrash)
{
    HeadlessPlay game;
    play_open_edges(game, 0, 5, HEADING_LEFT);
    Board[BOARD_COLS - 1][5] = CELL_BODY;
    frames(game, NOTHING, 2);
    EXPECT_EQ(game.play.outcome, OUTCOME_CRASHED);

    HeadlessPlay walled;
    play_open_edges(walled, 0, 5, HEADING_LEFT);
    walled.play.options.edges = EDGES_WALLS;
    frames(walled, NOTHING, 2);
    EXPECT_EQ(walled.play.outcome, OUTCOME_CRASHED) << "with walls the edge itself";
}

// A head twenty pixels through the left edge: its picture on both sides of
// the board, and nothing of it beside the board.
TEST_F(ClassicPlay, AHeadHalfThroughAnOpenEdgeIsDrawnOnBothSidesAndNowhereElse)
{
    look_at_pixels();
    HeadlessPlay game;
    play_open_edges(game, 0, 5, HEADING_LEFT);
    frames(game, NOTHING, 20);
    ASSERT_EQ(game.play.outcome, OUTCOME_NONE);
    CodedSheet sheet;
    draw_alone([&] { draw_head(game.play.scene); });
    const SpriteRect head = sprite_rect(SPR_HEAD, HEADING_LEFT);
    const int middle = cell_top(5) + cell_size / 2;
    const int width = BOARD_COLS * cell_size;
    EXPECT_TRUE(inside(sheet_point_at(board_x + 5, middle), head)) << "at the left edge";
    EXPECT_TRUE(inside(sheet_point_at(board_x + width - 5, middle), head)) << "at the right edge";
    EXPECT_FALSE(drawn_box(0, 0, board_x - 1, DISPLAY_HEIGHT - 1).found) << "nothing left of the board";
    EXPECT_FALSE(drawn_box(board_x + width, 0, DISPLAY_WIDTH - 1, DISPLAY_HEIGHT - 1).found)
        << "nothing right of it";
    EXPECT_FALSE(drawn_box(board_x + 20, 0, board_x + width - 21, DISPLAY_HEIGHT - 1).found)
        << "and nothing between: twenty pixels at either side";
}

// The cells of the board's pieces of food.
std::set<std::pair<int, int>> food_cells()
{
    std::set<std::pair<int, int>> cells;
    for (int col = 0; col < BOARD_COLS; ++col)
        for (int row = 0; row < BOARD_ROWS; ++row)
            if (Board[col][row] == CELL_ITEM)
                cells.insert({col, row});
    return cells;
}

TEST_F(ClassicPlay, SeveralPiecesOfFoodLieOnFreeCellsOfTheirOwnAndComeBackWhenEaten)
{
    for (int pieces : {3, 5}) {
        SCOPED_TRACE(testing::Message() << pieces << " pieces");
        HeadlessPlay game;
        restart_fixed_random(1);
        start_play(game, CLASSIC_GEOMETRY);
        host.poll_budget = TEST_POLL_BUDGET;
        game.play.options.food = pieces;
        ASSERT_TRUE(frame(game, UP));
        EXPECT_EQ(food_cells().size(), static_cast<std::size_t>(pieces));
        EXPECT_EQ(game.play.scene.food_shown, pieces) << "every piece is drawn";
        // One of them moved to the cell the head runs into.
        const auto moved = *food_cells().begin();
        Board[moved.first][moved.second] = CELL_EMPTY;
        Board[START_COL][START_ROW - 1] = CELL_ITEM;
        // Each frame starts with every piece on the board, and shows them
        // all; the one eaten in a frame is back, elsewhere, in the next.
        for (int i = 0; i < 3 * cell_size; ++i) {
            const int length_before = game.play.length;
            ASSERT_TRUE(frame(game, UP));
            ASSERT_EQ(game.play.scene.food_shown, pieces) << "frame " << i;
            ASSERT_EQ(food_cells().size() + (game.play.length - length_before), static_cast<std::size_t>(pieces))
                << "frame " << i;
            const int head_col = column_of_x(game.play.head_x), head_row = row_of_y(game.play.head_y);
            for (const auto& [col, row] : food_cells())
                EXPECT_FALSE(col == head_col && row == head_row && game.play.step == 0) << "under the head";
        }
        EXPECT_EQ(game.play.length, 1) << "the piece was eaten, and grew the snake";
        EXPECT_NE(Board[START_COL][START_ROW - 1], CELL_ITEM);
    }
}

TEST_F(ClassicPlay, OnANearlyFullBoardThePiecesTakeTheLastFreeCells)
{
    HeadlessPlay game;
    start_play(game, CLASSIC_GEOMETRY);
    host.poll_budget = TEST_POLL_BUDGET;
    game.play.options.food = 5;
    for (int col = 0; col < BOARD_COLS; ++col)
        for (int row = 0; row < BOARD_ROWS; ++row)
            Board[col][row] = CELL_WALL;
    // The start cell, where the head rests, and six more.
    const std::set<std::pair<int, int>> free_cells = {
        {START_COL, START_ROW}, {0, 0}, {3, 4}, {20, 16}, {9, 9}, {12, 2}, {5, 15},
    };
    for (const auto& [col, row] : free_cells)
        Board[col][row] = CELL_EMPTY;
    ASSERT_TRUE(frame(game));
    const std::set<std::pair<int, int>> placed = food_cells();
    EXPECT_EQ(placed.size(), 5u);
    for (const auto& cell : placed) {
        EXPECT_TRUE(free_cells.count(cell)) << cell.first << ", " << cell.second;
        EXPECT_NE(cell, std::make_pair(START_COL, START_ROW)) << "never under the head";
    }
}

// The game's own options: one piece, the walls, the Parts' pace, and the
// picture the game always drew.
TEST_F(ClassicPlay, TheGamesOwnOptionsAreTheClassicAsItWas)
{
    HeadlessPlay game;
    start_classic_with_food(game, 3, 4);
    EXPECT_TRUE(is_standard(game.play.options));
    EXPECT_EQ(game.play.scene.edges_open, 0);
    ASSERT_TRUE(frame(game, UP));
    EXPECT_EQ(game.play.scene.food_shown, 1);
    EXPECT_EQ(game.play.scene.food_cols[0], 3);
    EXPECT_EQ(game.play.scene.food_rows[0], 4);
    EXPECT_EQ(game.play.head_y, cell_top(START_ROW) - 1) << "a pixel a picture";
}

}  // namespace

namespace {

using namespace snake;

// A classic play starts with the options the settings chose; the labyrinth
// plays the game's own whatever they are.
TEST(ClassicOptionsChosen, ThePlayTakesThemAndTheLabyrinthDoesNot)
{
    const Settings before = settings;
    settings.classic = {3, EDGES_OPEN, 5};
    HeadlessPlay classic;
    start_play(classic, CLASSIC_GEOMETRY);
    EXPECT_EQ(classic.play.options, (ClassicOptions{3, EDGES_OPEN, 5}));
    EXPECT_EQ(rule_steps_a_picture(classic.play), 3);
    HeadlessPlay labyrinth;
    start_play(labyrinth, LABYRINTH_GEOMETRY);
    EXPECT_EQ(rule_steps_a_picture(labyrinth.play), 1);
    settings = before;
}

}  // namespace
