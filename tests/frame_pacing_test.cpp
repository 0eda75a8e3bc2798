// Flips paced as on a 60 Hz screen with vsync, on any screen: hosts whose
// flip waits for a simulated refresh at 60 Hz or at 144 Hz, or for none.

#include <cmath>
#include <vector>

#include "helpers/frames.hpp"
#include "helpers/keys.hpp"
#include "helpers/scoped_swaps.hpp"

namespace {

using namespace snake;

constexpr double SLOT = 1.0 / 60.0;
// Far below a refresh, above the rounding of the virtual clock.
constexpr double TIME_EPSILON = 1e-6;

struct Flip {
    double returned;  // when it returned, the picture on screen
    int head_y;
};

struct PacedRun {
    std::vector<Flip> flips;
};

// The classic snake sent up from its start: `count` moving frames, the
// head a pixel higher in each. A hiccup of `stall` seconds (a slow frame
// on a busy machine) can be put into one of them.
PacedRun run_classic_up(double refresh_rate, int count, int stalled_frame = -1, double stall = 0.0)
{
    TinyScreen tiny;
    PacedRun run;
    HeadlessPlay game;
    start_classic_with_food(game);
    host.refresh_rate = refresh_rate;
    EXPECT_TRUE(frame(game, UP));  // the first move: the pacing's first flip
    host.on_flip = [&] {
        run.flips.push_back({host.now, game.play.head_y});
        if (static_cast<int>(run.flips.size()) == stalled_frame)
            host.now += stall;
    };
    for (int i = 0; i < count; ++i) {
        hold_keys(UP);
        const long paced_before = host.paced_waits;
        EXPECT_EQ(run_frames(game, 1), 1);
        EXPECT_EQ(host.paced_waits, paced_before + 1) << "one paced wait a frame";
    }
    host.on_flip = nullptr;
    return run;
}

TEST(FramePacing, ASixtyHertzScreenShowsEveryFrameForOneRefresh)
{
    const PacedRun run = run_classic_up(60.0, 300);
    ASSERT_EQ(run.flips.size(), 300u);
    for (std::size_t i = 1; i < run.flips.size(); ++i) {
        ASSERT_NEAR(run.flips[i].returned - run.flips[i - 1].returned, SLOT, TIME_EPSILON) << "flip " << i;
        ASSERT_EQ(run.flips[i - 1].head_y - run.flips[i].head_y, 1) << "a pixel a frame";
    }
}

TEST(FramePacing, OnAFastScreenOrWithoutVsyncTheSnakeCoversSixtyPixelsASecond)
{
    for (double refresh_rate : {144.0, 240.0, 0.0}) {
        SCOPED_TRACE(testing::Message() << refresh_rate << " Hz");
        const PacedRun run = run_classic_up(refresh_rate, 300);
        ASSERT_EQ(run.flips.size(), 300u);
        const Flip& first = run.flips[10];
        const Flip& last = run.flips.back();
        const double pixels_a_second = (first.head_y - last.head_y) / (last.returned - first.returned);
        EXPECT_NEAR(pixels_a_second, 60.0, 1.0);
        for (std::size_t i = 1; i < run.flips.size(); ++i) {
            // A flip may wait for the screen's refresh after its slot, never
            // come before it.
            const double slot_gap = run.flips[i].returned - run.flips[i - 1].returned;
            ASSERT_GT(slot_gap, refresh_rate > 0 ? SLOT - 1.0 / refresh_rate : SLOT - TIME_EPSILON) << "flip " << i;
        }
    }
}

TEST(FramePacing, ALateFrameTakesTheNextFreeSlotWithoutRacingToCatchUp)
{
    for (double refresh_rate : {60.0, 144.0, 0.0}) {
        SCOPED_TRACE(testing::Message() << refresh_rate << " Hz");
        // Frame 100 hangs for a tenth of a second: six slots go by.
        const PacedRun run = run_classic_up(refresh_rate, 200, 100, 0.1);
        ASSERT_EQ(run.flips.size(), 200u);
        const double before = run.flips[99].returned;
        const double after = run.flips[100].returned;
        EXPECT_GE(after - before, 0.1) << "the slots it missed are gone";
        EXPECT_LT(after - before, 0.1 + 2 * SLOT);
        // From then on one frame a slot again: 99 flips over 99 slots, give
        // or take a refresh, not a burst that makes up the time lost.
        const double rest_of_run = run.flips.back().returned - after;
        const double refresh = refresh_rate > 0 ? 1.0 / refresh_rate : 0.0;
        EXPECT_GT(rest_of_run, 99 * SLOT - refresh - TIME_EPSILON);
        EXPECT_LT(rest_of_run, 99 * SLOT + refresh + TIME_EPSILON);
    }
}

TEST(FramePacing, TheGameClockStillCountsRealSeconds)
{
    for (double refresh_rate : {60.0, 144.0, 0.0}) {
        SCOPED_TRACE(testing::Message() << refresh_rate << " Hz");
        TinyScreen tiny;
        HeadlessPlay game;
        start_classic_with_food(game);
        host.refresh_rate = refresh_rate;
        // Round and round a square, so the snake never meets the edge.
        const double started = host.now;
        for (int lap = 0; lap < 3; ++lap)
            for (const KeySet& way : {UP, RIGHT, DOWN, LEFT})
                frames(game, way, 4 * cell_size);
        const double seconds = host.now - started;
        ASSERT_NEAR(seconds, 3 * 16 * cell_size * SLOT, 0.1) << "60 frames a second";
        EXPECT_GE(game.play.clock_seconds, static_cast<int>(seconds) - 1);
        EXPECT_LE(game.play.clock_seconds, static_cast<int>(seconds));
    }
}

}  // namespace
