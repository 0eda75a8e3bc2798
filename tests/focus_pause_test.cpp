// The window left during play pauses the game as Space does; on the title
// and in the waits it changes nothing; the player can turn it off.

#include <optional>
#include <string>

#include "app/title_screen.hpp"
#include "helpers/boards.hpp"
#include "helpers/frames.hpp"
#include "helpers/keys.hpp"
#include "helpers/pixels.hpp"
#include "view/assets.hpp"
#include "world/settings.hpp"

namespace {

using namespace snake;

using FocusPause = PlayOnATinyScreen;

// The polls a pause makes between its frames: none when no pause came.
long pause_polls(long polls_before, long frames_run) { return host.polls - polls_before - frames_run; }

// After the frame's poll, ten seconds away from the window, a second per
// poll of the pause, then back with Enter.
void away_for_ten_seconds()
{
    hold_keys(NOTHING, 10);
    hold_keys(ENTER);
    const long frame_poll = host.polls + 1;
    host.on_poll = [frame_poll] {
        if (host.polls > frame_poll && host.polls <= frame_poll + 10)
            host.now += 1.0;
    };
}

TEST_F(FocusPause, LeavingTheWindowDuringPlayPausesItAndTheCountdownStandsStill)
{
    for (int pause_when_left : {1, 0}) {
        SCOPED_TRACE(pause_when_left ? "pause when the window is left" : "the player turned it off");
        ScopedSwap<int> setting{settings.pause_when_window_left, pause_when_left};
        HeadlessPlay game;
        start_labyrinth_on(game);
        // Moving right along the open row, the countdown running.
        frames(game, RIGHT, 90);
        ASSERT_EQ(game.play.clock_running, 1);
        const int clock_before = game.play.clock_seconds;
        const int head_before = game.play.head_x;
        const long polls_before = host.polls;
        lose_focus();
        hold_keys(RIGHT);
        away_for_ten_seconds();
        ASSERT_EQ(run_frames(game, 1), 1);
        if (pause_when_left) {
            EXPECT_EQ(pause_polls(polls_before, 1), 11) << "the pause waits for Enter";
            EXPECT_EQ(game.play.head_x, head_before + 1) << "one pixel: the frame that paused";
            frames(game, RIGHT, 5);
            EXPECT_GE(game.play.clock_seconds, clock_before - 1) << "ten seconds away cost at most one";
        } else {
            EXPECT_EQ(pause_polls(polls_before, 1), 0);
            ASSERT_EQ(run_frames(game, 11), 11);
            EXPECT_LE(game.play.clock_seconds, clock_before - 9) << "the countdown ran on while away";
        }
    }
}

// Where Space would pause, leaving the window pauses; the frames of play
// with a banner growing are among them.
TEST_F(FocusPause, EveryFrameOfPlayPausesTheClassicAtRestMovingAndCrashed)
{
    struct Case {
        const char* what;
        int frames_before;  // after the first key, right
        KeySet first;
    };
    const Case cases[] = {
        {"before the first key", 0, NOTHING},
        {"moving", 20, RIGHT},
        // Right from (10, 13) runs off the board after 11 cells.
        {"the crash's banner growing", 11 * 39 + 10, RIGHT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessPlay game;
        start_classic_with_food(game);
        ASSERT_TRUE(frame(game, c.first));
        frames(game, NOTHING, c.frames_before);
        const long polls_before = host.polls;
        lose_focus();
        hold_keys(NOTHING, 4);
        hold_keys(ENTER);
        ASSERT_EQ(run_frames(game, 1), 1);
        EXPECT_EQ(pause_polls(polls_before, 1), 4);
    }
}

TEST_F(FocusPause, TheVeilAndThePanelOfThePauseShow)
{
    look_at_pixels();
    HeadlessPlay game;
    start_labyrinth_on(game);
    frames(game, NOTHING, 2);
    const Pixel unveiled = screen_pixel(600, 200);
    lose_focus();
    hold_keys(NOTHING, 2);
    hold_keys(ENTER);
    // Looked at from the pause's first poll on.
    std::optional<Pixel> veiled;
    const long frame_poll = host.polls + 1;
    host.on_poll = [&] {
        if (!veiled && host.polls > frame_poll)
            veiled = screen_pixel(600, 200);
    };
    ASSERT_EQ(run_frames(game, 1), 1);
    ASSERT_TRUE(veiled);
    EXPECT_LT(veiled->g, unveiled.g) << "the frame under the pause is veiled";
}

// The title and the wait after an outcome poll the window themselves: a
// focus lost there is gone by the next frame of play.
TEST_F(FocusPause, TheTitleAndTheWaitAfterAnOutcomeDoNotPause)
{
    HeadlessPlay waiting;
    start_classic_with_food(waiting);
    ASSERT_TRUE(frame(waiting, UP));
    while (waiting.play.outcome_frames < 79)
        ASSERT_TRUE(frame(waiting, NOTHING));
    hold_keys(NOTHING);  // the frame's poll, which brings the banner to 80
    lose_focus();
    hold_keys(NOTHING, 2);
    hold_keys(ENTER);
    const long polls_before = host.polls;
    ASSERT_TRUE(run_frames(waiting, 1) == 1);
    EXPECT_EQ(host.polls - polls_before, 4) << "the frame's poll and the wait's three";
    const long after_wait = host.polls;
    frames(waiting, NOTHING, 3);
    EXPECT_EQ(host.polls - after_wait, 3) << "no pause after the wait";
}

TEST_F(FocusPause, TheTitleWaitsOnThroughALostFocus)
{
    reset_host();
    select_variant({0, 0, 0, 0});
    al_destroy_bitmap(screen_background);
    al_set_target_bitmap(screen_target);
    lose_focus();
    hold_keys(NOTHING, 2);
    hold_keys(keys({ALLEGRO_KEY_F1}));
    run_title_screen(Records{});
    EXPECT_EQ(variant, VARIANT_CLASSIC);
    EXPECT_EQ(host.polls, 3);
    EXPECT_EQ(host.flips, 35 + 128);
}

}  // namespace
