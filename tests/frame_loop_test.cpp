#include <gtest/gtest.h>

#include <vector>

#include "harness/headless.hpp"
#include "harness/scripted_host.hpp"
#include "helpers/boards.hpp"
#include "helpers/keys.hpp"
#include "play/frame_loop.hpp"
#include "view/play_picture.hpp"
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

TEST(FrameLoop, EscEndsTheLoopOneFrameAfterThePollThatSawIt)
{
    for (const VariantGeometry& geometry : {CLASSIC_GEOMETRY, LABYRINTH_GEOMETRY}) {
        HeadlessPlay game;
        start_play(game, geometry);
        double first_flip = 0.0;
        host.on_flip = [&] {
            if (host.flips == 1)
                first_flip = host.now;
        };
        hold_keys(NOTHING, 2);
        hold_keys(ESCAPE);
        EXPECT_EQ(run_frames(game, 100), 3) << "variant " << geometry.variant;
        host.on_flip = nullptr;
        // Its picture is the one on screen already, kept to its refresh.
        EXPECT_NEAR(host.now - first_flip, 2.0 / 60, 2 * host.reading_step) << "the frame that saw Esc is still shown";
        EXPECT_EQ(host.polls, 3);
    }
}

// The waits after an outcome whose banner has run its course (80 frames):
// a level cleared, a classic crash, a game lost or won. The frame that
// reaches the wait polls until Enter or Esc.
enum Waiting { LEVEL_CLEARED, CLASSIC_CRASHED, GAME_LOST, GAME_WON };

void wait_after(Waiting waiting, HeadlessPlay& game)
{
    if (waiting == CLASSIC_CRASHED) {
        start_play(game, CLASSIC_GEOMETRY);
        game.play.outcome = OUTCOME_CRASHED;
        game.play.clock_seconds = 17;
    } else {
        start_labyrinth(game);
        game.play.outcome = waiting == LEVEL_CLEARED ? OUTCOME_CLEARED
                            : waiting == GAME_LOST   ? OUTCOME_CRASHED
                                                     : OUTCOME_GAME_END;
        if (waiting == GAME_LOST) {
            game.play.lives = -1;
            game.play.banner_frames = 251;
        }
        // A game is won on the last level.
        if (waiting == GAME_WON)
            level = game.level_count;
    }
    game.play.outcome_frames = 80;
}

TEST(FrameLoop, TheWaitAfterAnOutcomePollsUntilEnterOrEsc)
{
    struct Case {
        const char* what;
        Waiting waiting;
        std::vector<KeySet> script;
        int frames_asked;
        int frames_run;  // to their flip
        long polls;      // made by the frame of the wait
    };
    const Case cases[] = {
        {"Enter held as the wait begins ends it at once", LEVEL_CLEARED, {ENTER}, 1, 1, 1},
        {"the wait polls until Enter", LEVEL_CLEARED, {NOTHING, NOTHING, NOTHING, NOTHING, ENTER}, 1, 1, 5},
        {"Esc advances the level, finishes the frame, and the next one leaves", LEVEL_CLEARED, {NOTHING, ESCAPE},
         100, 1, 2},
        {"Enter after a classic crash starts a new play", CLASSIC_CRASHED, {ENTER}, 1, 1, 1},
        {"the classic wait polls until Enter", CLASSIC_CRASHED, {NOTHING, NOTHING, ENTER}, 1, 1, 3},
        {"Enter after the last life ends the loop unfinished", GAME_LOST, {ENTER}, 100, 0, 1},
        {"Enter after the game is won ends the loop unfinished", GAME_WON, {NOTHING, ENTER}, 100, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessPlay game;
        wait_after(c.waiting, game);
        const int level_before = level;
        const long polls_before = host.polls;
        const long flips_before = host.flips;
        for (const KeySet& held : c.script)
            hold_keys(held);
        EXPECT_EQ(run_frames(game, c.frames_asked), c.frames_run);
        if (c.frames_run == 0) {
            EXPECT_EQ(host.flips, flips_before) << "the last frame is not finished";
        }
        EXPECT_EQ(host.polls - polls_before, c.polls);
        EXPECT_FALSE(host.budget_spent);
        switch (c.waiting) {
        case LEVEL_CLEARED:
            EXPECT_EQ(level, 2);
            EXPECT_EQ(game.play.clock_seconds, 100);
            EXPECT_EQ(game.play.board_composed, 0) << "the next frame composes level 2";
            break;
        case CLASSIC_CRASHED:
            EXPECT_EQ(game.play.outcome, OUTCOME_NONE);
            EXPECT_EQ(game.play.clock_seconds, 0);
            EXPECT_EQ(game.play.heading, HEADING_NONE);
            break;
        case GAME_LOST:
        case GAME_WON:
            EXPECT_EQ(level, level_before) << "the level is not advanced";
            break;
        }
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

// The rests are measured from the refresh the frame began at, not from
// whenever the frame got round to them: its drawing counts toward them.
// They are sleeps: a frame reads the clock a few times, never spins on it.
TEST(FrameLoop, FramesRestAMillisecondAtRestAndThreeWhileTheSnakeIsUnderWay)
{
    HeadlessPlay game;
    start_play(game, CLASSIC_GEOMETRY);
    // The first flip starts the refreshes; the second is paced. Each of
    // these frames draws and flips its picture, the same one as before.
    hold_keys(NOTHING, 2);
    ASSERT_EQ(run_frames(game, 1), 1);
    forget_picture_on_screen();
    ASSERT_EQ(run_frames(game, 1), 1);
    for (const bool moving : {false, true}) {
        SCOPED_TRACE(moving ? "moving" : "at rest");
        forget_picture_on_screen();
        // Frozen by an outcome, the snake keeps step 1 and the clock running.
        game.play.step = moving ? 1 : 0;
        // The last flip was asked for half a refresh before its refresh.
        const double refresh = host.slept_until.back() + 1.0 / 120;
        host.slept_until.clear();
        const long readings = host.readings;
        const long idles = host.idles;
        hold_keys(NOTHING);
        ASSERT_EQ(run_frames(game, 1), 1);
        ASSERT_EQ(host.slept_until.size(), 2u) << "the rest, then the wait for the next refresh";
        EXPECT_EQ(host.idles, idles + 1) << "the sleep until the poll's moment, or a key";
        EXPECT_NEAR(host.slept_until[0] - refresh, moving ? 0.003 : 0.001, 1e-9);
        EXPECT_LE(host.readings - readings, 3) << "no spin";
        EXPECT_EQ(game.play.clock_running, moving ? 1 : 0);
    }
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
