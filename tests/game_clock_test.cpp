// The game clock starts with the first move, ticks at most once a
// frame and never catches up.

#include <climits>

#include "helpers/boards.hpp"
#include "helpers/frames.hpp"
#include "helpers/keys.hpp"
#include "helpers/sample_log.hpp"
#include "play/game_clock.hpp"

namespace {

using namespace snake;

using GameClock = PlayOnATinyScreen;

TEST_F(GameClock, TheClassicClockWaitsForTheFirstMove)
{
    HeadlessPlay game;
    start_classic_with_food(game);
    // Some three seconds of the virtual clock at rest.
    frames(game, NOTHING, 200);
    ASSERT_GT(host.now - 1000.0, 3.0);
    EXPECT_EQ(game.play.clock_seconds, 0);
    EXPECT_EQ(game.play.clock_running, 0);

    ASSERT_TRUE(frame(game, RIGHT));
    EXPECT_EQ(game.play.clock_running, 1) << "set by the pacing of the first moving frame";
    EXPECT_EQ(game.play.clock_seconds, 0) << "the tick came before the pacing";
    // The start-up's reading is long past: the first second is counted at
    // once, in the frame right after the first move.
    ASSERT_TRUE(frame(game, RIGHT));
    EXPECT_EQ(game.play.clock_seconds, 1);
    ASSERT_TRUE(frame(game, RIGHT));
    EXPECT_EQ(game.play.clock_seconds, 1);
}

TEST_F(GameClock, TheLabyrinthClockCountsDownWhileTheHeadRests)
{
    HeadlessPlay game;
    start_labyrinth_on(game);
    EXPECT_EQ(game.play.clock_seconds, 90) << "a first start with no progress file";
    frames(game, RIGHT, cell_size);
    ASSERT_EQ(game.play.step, 0);
    const int after_move = game.play.clock_seconds;
    const double rest_started = host.now;
    frames(game, NOTHING, 300);
    const int elapsed = static_cast<int>(host.now - rest_started);
    ASSERT_GE(elapsed, 3);
    EXPECT_EQ(game.play.clock_running, 1) << "nothing but a reset stops it";
    EXPECT_GE(after_move - game.play.clock_seconds, elapsed - 1);
    EXPECT_LE(after_move - game.play.clock_seconds, elapsed + 1);
}

TEST_F(GameClock, ATenSecondPauseMovesTheClockByOneSecond)
{
    HeadlessPlay game;
    start_classic_with_food(game);
    frames(game, RIGHT, 100);
    const int before = game.play.clock_seconds;
    ASSERT_GT(before, 0);
    // The player sits in the pause for ten seconds: its one flip stands for
    // them on the virtual clock. The pause's own poll then finds the arrow.
    bool paused = false;
    host.on_flip = [&paused] {
        if (!paused)
            host.now += 10.0;
        paused = true;
    };
    hold_keys(keys({ALLEGRO_KEY_SPACE, ALLEGRO_KEY_RIGHT}));
    hold_keys(RIGHT);
    ASSERT_EQ(run_frames(game, 1), 1);
    host.on_flip = nullptr;
    ASSERT_TRUE(paused) << "the pause showed its panel";
    const int after_pause = game.play.clock_seconds;
    frames(game, RIGHT, 2);
    EXPECT_EQ(game.play.clock_seconds - after_pause, 1) << "one catch-up tick, then a fresh second";
    const double resumed = host.now;
    frames(game, RIGHT, 100);
    const int since = static_cast<int>(host.now - resumed);
    EXPECT_LE(game.play.clock_seconds - after_pause, since + 1);
}

TEST_F(GameClock, AfterTimeUpTheClockCountsOnBelowZeroUntilTheNextAttempt)
{
    HeadlessPlay game;
    start_labyrinth_on(game);
    game.play.clock_seconds = 2;
    game.play.clock_running = 1;
    for (int i = 0; i < 1000 && game.play.outcome == OUTCOME_NONE; ++i)
        ASSERT_TRUE(frame(game));
    ASSERT_EQ(game.play.outcome, OUTCOME_TIME_UP);
    EXPECT_EQ(game.play.clock_seconds, 0);
    EXPECT_EQ(game.play.lives, 4);
    ASSERT_EQ(heard(SOUND_TIME_UP).size(), 1u);

    int previous = game.play.clock_seconds;
    while (game.play.banner_frames < 250) {
        ASSERT_TRUE(frame(game));
        ASSERT_GE(previous - game.play.clock_seconds, 0);
        ASSERT_LE(previous - game.play.clock_seconds, 1) << "one second at a time";
        previous = game.play.clock_seconds;
    }
    EXPECT_LT(game.play.clock_seconds, -2);
    EXPECT_EQ(game.play.outcome, OUTCOME_TIME_UP);
    EXPECT_EQ(game.play.lives, 4);
    ASSERT_TRUE(frame(game, ENTER));
    EXPECT_EQ(game.play.clock_seconds, 95) << "90 + 5 x level for the next attempt";
    EXPECT_EQ(game.play.clock_running, 0);
}

// A progress file may hold any int: the clock stops at the end of the
// range rather than wrapping round to the other end.
TEST_F(GameClock, TheClockSaturatesAtTheEndsOfTheIntRange)
{
    struct Case {
        const VariantGeometry& geometry;
        int start;
        int end;
    };
    for (const Case& c : {Case{LABYRINTH_GEOMETRY, INT_MIN + 1, INT_MIN}, Case{CLASSIC_GEOMETRY, INT_MAX - 1, INT_MAX}}) {
        SCOPED_TRACE(c.geometry.variant);
        HeadlessPlay game;
        start_play(game, c.geometry);
        game.play.clock_seconds = c.start;
        game.play.clock_running = 1;
        for (int tick = 0; tick < 3; ++tick) {
            game.play.last_tick = host.now - 2.0;
            tick_clock(game.play);
            EXPECT_EQ(game.play.clock_seconds, c.end);
        }
    }

    // Through the frame loop. (A save below 0 resumes with the level's
    // allowance, so the frame loop is handed the value directly.)
    HeadlessPlay game;
    start_labyrinth_on(game, OPEN_BOARD);
    game.play.clock_seconds = INT_MIN + 1;
    frames(game, RIGHT, 4 * cell_size);
    EXPECT_EQ(game.play.clock_seconds, INT_MIN);
    EXPECT_EQ(game.play.outcome, OUTCOME_NONE) << "a clock below 0 never reads 0: no time-up";
}

}  // namespace
