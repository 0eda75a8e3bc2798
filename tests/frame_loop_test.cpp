#include <gtest/gtest.h>

#include "harness/headless.hpp"
#include "harness/scripted_host.hpp"
#include "helpers/boards.hpp"
#include "helpers/keys.hpp"
#include "play/frame_loop.hpp"
#include "world/board.hpp"

namespace {

using namespace snake;

// A labyrinth play past its first frame, which composes the level.
void start_labyrinth(HeadlessPlay& game, const char* saved = nullptr)
{
    start_play(game, LABYRINTH_GEOMETRY, saved);
    hold_keys(NOTHING);
    ASSERT_EQ(run_frames(game, 1), 1);
    ASSERT_EQ(game.play.board_composed, 1);
}

// The state in which the display of a cleared level has run its course.
void show_cleared_banner(PlayState& play)
{
    play.outcome = OUTCOME_CLEARED;
    play.outcome_frames = 80;
}

TEST(FrameLoop, EscEndsTheLoopOneFrameAfterThePollThatSawIt)
{
    for (const VariantGeometry& geometry : {CLASSIC_GEOMETRY, LABYRINTH_GEOMETRY}) {
        HeadlessPlay game;
        start_play(game, geometry);
        hold_keys(NOTHING, 2);
        hold_keys(ESCAPE);
        EXPECT_EQ(run_frames(game, 100), 3) << "variant " << geometry.variant;
        EXPECT_EQ(host.flips, 3) << "the frame that saw Esc is still shown";
        EXPECT_EQ(host.polls, 3);
    }
}

TEST(FrameLoop, EnterHeldWhenAWaitBeginsEndsItAtOnce)
{
    HeadlessPlay game;
    start_labyrinth(game);
    show_cleared_banner(game.play);
    const long polls_before = host.polls;
    hold_keys(ENTER);
    ASSERT_EQ(run_frames(game, 1), 1);
    EXPECT_EQ(host.polls - polls_before, 1) << "the wait polled nothing";
    EXPECT_EQ(level, 2);

    HeadlessPlay classic;
    start_play(classic, CLASSIC_GEOMETRY);
    classic.play.outcome = OUTCOME_CRASHED;
    classic.play.outcome_frames = 80;
    classic.play.clock_seconds = 17;
    hold_keys(ENTER);
    ASSERT_EQ(run_frames(classic, 1), 1);
    EXPECT_EQ(host.polls, 1);
    EXPECT_EQ(classic.play.outcome, OUTCOME_NONE);
    EXPECT_EQ(classic.play.clock_seconds, 0);
    EXPECT_EQ(classic.play.heading, HEADING_NONE);
}

TEST(FrameLoop, AWaitPollsUntilEnterWithoutDrawing)
{
    HeadlessPlay game;
    start_labyrinth(game);
    show_cleared_banner(game.play);
    const long polls_before = host.polls;
    hold_keys(NOTHING, 4);
    hold_keys(ENTER);
    ASSERT_EQ(run_frames(game, 1), 1);
    EXPECT_EQ(host.polls - polls_before, 5);
    EXPECT_EQ(level, 2);
    EXPECT_EQ(game.play.clock_seconds, 100);
    EXPECT_EQ(game.play.board_composed, 0) << "the next frame composes level 2";
}

TEST(FrameLoop, EscInTheWaitAfterAClearAdvancesTheLevelThenLeaves)
{
    HeadlessPlay game;
    start_labyrinth(game);
    show_cleared_banner(game.play);
    hold_keys(NOTHING);
    hold_keys(ESCAPE);
    EXPECT_EQ(run_frames(game, 100), 1) << "the frame of the wait finishes; the next one leaves";
    EXPECT_EQ(level, 2);
    EXPECT_EQ(game.play.clock_seconds, 100);
    EXPECT_FALSE(host.budget_spent);
}

TEST(FrameLoop, AFinishedGameEndsTheLoopAfterItsWait)
{
    for (int lives : {-1, 3}) {
        HeadlessPlay game;
        start_labyrinth(game);
        game.play.lives = lives;
        game.play.outcome = lives < 0 ? OUTCOME_CRASHED : OUTCOME_GAME_END;
        game.play.outcome_frames = 80;
        game.play.banner_frames = lives < 0 ? 251 : 0;
        hold_keys(ENTER);
        const long flips_before = host.flips;
        EXPECT_EQ(run_frames(game, 100), 0) << "lives " << lives;
        EXPECT_EQ(host.flips, flips_before) << "the last frame is not finished";
        EXPECT_EQ(level, 1);
    }
}

TEST(FrameLoop, RRestartsTheLevelWithItsFullAllowance)
{
    struct Case {
        const char* saved;
        int clock_after_r;
    };
    for (const Case& c : {Case{nullptr, 95}, Case{"3 2 45 ", 105}}) {
        HeadlessPlay game;
        start_labyrinth(game, c.saved);
        const int lives = game.play.lives;
        EXPECT_EQ(game.play.clock_seconds, c.saved ? 45 : 90);
        game.play.collided = 1;
        game.play.length = 4;
        hold_keys(R);
        ASSERT_EQ(run_frames(game, 1), 1);
        EXPECT_EQ(game.play.clock_seconds, c.clock_after_r);
        EXPECT_EQ(game.play.board_composed, 0);
        EXPECT_EQ(game.play.collided, 0);
        EXPECT_EQ(game.play.length, 0);
        EXPECT_EQ(game.play.lives, lives);
    }
}

TEST(FrameLoop, FramesRestAtRestAndSpinWhileTheSnakeIsUnderWay)
{
    HeadlessPlay game;
    start_play(game, CLASSIC_GEOMETRY);
    hold_keys(NOTHING);
    ASSERT_EQ(run_frames(game, 1), 1);
    EXPECT_EQ(host.rests, 1);
    EXPECT_EQ(game.play.clock_running, 0);

    // Frozen by an outcome, the snake keeps step 1 and the clock running.
    game.play.step = 1;
    const double before = host.now;
    hold_keys(NOTHING);
    ASSERT_EQ(run_frames(game, 1), 1);
    EXPECT_EQ(host.rests, 1) << "no rest in a moving frame";
    EXPECT_GT(host.now - before, 0.003);
    EXPECT_EQ(game.play.clock_running, 1);
}

TEST(FrameLoop, TheLabyrinthComposesTheLevelInItsFirstFrame)
{
    HeadlessPlay game;
    start_labyrinth(game);
    EXPECT_EQ(game.play.head_x, 170 + 10 * 40);
    EXPECT_EQ(game.play.head_y, 10 + 13 * 40);
    EXPECT_GT(count_cells(CELL_WALL), 0) << "level 1 is on the board";
}

}  // namespace
