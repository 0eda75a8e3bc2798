// The volume and the mute key: the mixer gets the volume of the settings,
// M turns the sound off and on again in a play, the pause and the title,
// and a sign says so for a moment, then leaves the picture as it was.

#include <gtest/gtest.h>

#include <functional>

#include "app/title_screen.hpp"
#include "helpers/frames.hpp"
#include "helpers/keys.hpp"
#include "helpers/pixels.hpp"
#include "helpers/scoped_swaps.hpp"
#include "host/picture_presenter.hpp"
#include "view/assets.hpp"
#include "view/sound_sign.hpp"
#include "world/settings.hpp"

namespace {

using namespace snake;

const KeySet M = keys({ALLEGRO_KEY_M});

// A pixel inside the sign, away from its text, and the sign's fill there.
constexpr int SIGN_PROBE_X = 12;
constexpr int SIGN_PROBE_Y = 675;
const Pixel SIGN_FILL = {20, 30, 24};

struct SoundSign : testing::Test {
    Settings before = settings;

    SoundSign()
    {
        settings = DEFAULT_SETTINGS;
        settings.volume = 70;
        remove_media_file("settings.ini");
    }
    ~SoundSign() override
    {
        settings = before;
        remove_media_file("settings.ini");
    }
};

// The title as the tests run it: no background, the screen black.
void title_on_black()
{
    reset_host();
    select_variant({0, 0, 0, 0});
    al_destroy_bitmap(screen_background);
    al_set_target_bitmap(screen_target);
    al_clear_to_color(al_map_rgb(0, 0, 0));
}

TEST_F(SoundSign, TheMixerGetsTheVolumeOrNothingWhileMuted)
{
    reset_host();
    apply_sound_volume();
    EXPECT_FLOAT_EQ(host.sound_volume, 0.7f);
    settings.muted = 1;
    apply_sound_volume();
    EXPECT_FLOAT_EQ(host.sound_volume, 0.0f);
}

TEST_F(SoundSign, MInAPlayMutesAndUnmutesWithASignThatGoesAgain)
{
    HeadlessPlay game;
    start_labyrinth_on(game);
    apply_sound_volume();
    // The level shows from its second frame on.
    frames(game, NOTHING, 2);
    const Pixel under_sign = screen_pixel(SIGN_PROBE_X, SIGN_PROBE_Y);
    ASSERT_NE(under_sign, SIGN_FILL);

    ASSERT_TRUE(frame(game, M));
    EXPECT_EQ(settings.muted, 1);
    EXPECT_FLOAT_EQ(host.sound_volume, 0.0f);
    EXPECT_NE(file_contents(sandbox_dir() + "/media/settings.ini").find("muted = yes"), std::string::npos);
    EXPECT_EQ(screen_pixel(SIGN_PROBE_X, SIGN_PROBE_Y), SIGN_FILL);
    frames(game, M, 30);
    EXPECT_EQ(settings.muted, 1) << "held, M acts once";
    frames(game, NOTHING, 70);
    EXPECT_EQ(screen_pixel(SIGN_PROBE_X, SIGN_PROBE_Y), under_sign) << "gone after a second and a half";

    ASSERT_TRUE(frame(game, M));
    EXPECT_EQ(settings.muted, 0);
    EXPECT_FLOAT_EQ(host.sound_volume, 0.7f);
}

// In the pause the sign lies over the veil, and leaves the veil whole.
TEST_F(SoundSign, MInThePauseShowsTheSignOverTheVeil)
{
    HeadlessPlay game;
    start_labyrinth_on(game);
    // The frame's poll, then the pause's.
    hold_keys(SPACE);
    hold_keys(NOTHING);
    hold_keys(M);
    Pixel veiled{}, signed_pixel{}, after{};
    const long before = host.polls;
    host.on_poll = [&] {
        const long poll = host.polls - before;
        if (poll == 3)
            veiled = screen_pixel(SIGN_PROBE_X, SIGN_PROBE_Y);
        if (poll == 4)
            signed_pixel = screen_pixel(SIGN_PROBE_X, SIGN_PROBE_Y);
        if (poll == 5) {
            host.now += 2.0;
            hold_keys(NOTHING);
        }
        if (poll == 6) {
            after = screen_pixel(SIGN_PROBE_X, SIGN_PROBE_Y);
            hold_keys(ENTER);
        }
    };
    hold_keys(NOTHING);
    ASSERT_EQ(run_frames(game, 1), 1);
    host.on_poll = nullptr;
    EXPECT_EQ(settings.muted, 1);
    EXPECT_EQ(signed_pixel, SIGN_FILL);
    EXPECT_EQ(after, veiled);
}

// The frame that waits for Enter after a banner is only half drawn: the
// sign goes onto the picture on screen, and leaves it exactly as it was.
TEST_F(SoundSign, MInTheWaitAfterABannerSignsThePictureOnScreenAndLeavesItWhole)
{
    HeadlessPlay game;
    start_labyrinth_on(game);
    clear_board();
    frames(game, NOTHING, 79);
    ASSERT_EQ(game.play.outcome, OUTCOME_CLEARED);
    OwnedBitmap before_wait;
    Pixel signed_pixel{}, clock_pixel{}, after{};
    const long before = host.polls;
    // Each look comes at a poll, before the wait has answered it.
    host.on_poll = [&] {
        const long poll = host.polls - before;
        if (poll == 2)
            before_wait.reset(al_clone_bitmap(picture_on_screen()));
        if (poll == 4) {
            signed_pixel = bitmap_pixel(picture_on_screen(), SIGN_PROBE_X, SIGN_PROBE_Y);
            clock_pixel = bitmap_pixel(picture_on_screen(), 60, 365);
            host.now += 2.0;
        }
        if (poll == 5)
            after = bitmap_pixel(picture_on_screen(), SIGN_PROBE_X, SIGN_PROBE_Y);
    };
    // The frame's poll, then the wait's: M at the second.
    hold_keys(NOTHING, 2);
    hold_keys(M);
    hold_keys(NOTHING, 2);
    hold_keys(ENTER);
    ASSERT_EQ(run_frames(game, 1), 1);
    host.on_poll = nullptr;
    ASSERT_TRUE(before_wait);
    EXPECT_EQ(signed_pixel, SIGN_FILL);
    EXPECT_EQ(clock_pixel, bitmap_pixel(before_wait.get(), 60, 365)) << "the rest of the picture on screen";
    EXPECT_EQ(after, bitmap_pixel(before_wait.get(), SIGN_PROBE_X, SIGN_PROBE_Y)) << "whole again";
}

TEST_F(SoundSign, MOnTheTitleShowsTheSignAndTakesItOffAgain)
{
    title_on_black();
    Pixel signed_pixel{}, after{};
    hold_keys(M);
    hold_keys(NOTHING);
    host.on_poll = [&] {
        if (host.polls == 2) {
            signed_pixel = screen_pixel(SIGN_PROBE_X, SIGN_PROBE_Y);
            host.now += 2.0;
        }
        if (host.polls == 3) {
            after = screen_pixel(SIGN_PROBE_X, SIGN_PROBE_Y);
            hold_keys(ESCAPE);
        }
    };
    hold_keys(NOTHING);
    run_title_screen(Records{});
    host.on_poll = nullptr;
    EXPECT_EQ(settings.muted, 1);
    EXPECT_EQ(signed_pixel, SIGN_FILL);
    EXPECT_EQ(after, (Pixel{0, 0, 0}));
}

// The title sleeps long between its polls, yet takes the sign off at its
// time: the wait polls again at the sign's end, not a rest later.
TEST_F(SoundSign, TheTitleTakesTheSignOffAtItsTimeThoughItSleepsLong)
{
    title_on_black();
    hold_keys(M);
    host.after_script = NOTHING;
    double pressed_at = -1.0;
    double taken_off_at = -1.0;
    long polls_with_sign = 0;
    double last_poll_at = 0.0;
    host.on_flip = [&] {
        const bool sign = screen_pixel(SIGN_PROBE_X, SIGN_PROBE_Y) == SIGN_FILL;
        if (sign && pressed_at < 0.0)
            pressed_at = host.now;
        if (!sign && pressed_at >= 0.0 && taken_off_at < 0.0)
            taken_off_at = host.now;
    };
    host.on_poll = [&] {
        polls_with_sign += pressed_at >= 0.0 && taken_off_at < 0.0;
        // The polls out of step with the sign's time, as an event that
        // wakes the wait early leaves them.
        if (host.polls == 2)
            host.now += 0.037;
        if (host.polls == 40) {
            last_poll_at = host.now;
            hold_keys(ESCAPE);
        }
    };
    run_title_screen(Records{});
    host.on_poll = nullptr;
    host.on_flip = nullptr;
    ASSERT_GE(pressed_at, 0.0) << "no sign";
    ASSERT_GE(taken_off_at, 0.0) << "the sign never went";
    // Shown at the refresh after the key, taken off at the refresh after its
    // time is up.
    EXPECT_GE(taken_off_at - pressed_at, 1.5 - 1.0 / 60.0);
    EXPECT_LT(taken_off_at - pressed_at, 1.5 + 1.0 / 60.0) << "taken off late";
    EXPECT_LE(polls_with_sign, 20) << "the title polled as often as it did";
    EXPECT_GT(last_poll_at - taken_off_at, 2.0) << "the sign gone, the title sleeps long again";
}

// The sign comes at the poll of M and is gone two seconds later; the
// picture it leaves is the wait's own, to the last pixel (its frame's line
// reaches a pixel past its top and left edges). `first` is the poll of M.
struct SignCameAndWent {
    OwnedBitmap before, after;
    Pixel signed_pixel{};
};

void watch_sign_come_and_go(long first, SignCameAndWent& seen)
{
    host.on_poll = [first, &seen] {
        if (host.polls == first)
            seen.before.reset(al_clone_bitmap(picture_on_screen()));
        if (host.polls == first + 1) {
            seen.signed_pixel = bitmap_pixel(picture_on_screen(), SIGN_PROBE_X, SIGN_PROBE_Y);
            host.now += 2.0;
        }
        if (host.polls == first + 2)
            seen.after.reset(al_clone_bitmap(picture_on_screen()));
    };
}

TEST_F(SoundSign, GoneItLeavesEveryWaitsPictureAsItWas)
{
    struct Case {
        const char* what;
        std::function<void(SignCameAndWent&)> run;
    };
    HeadlessPlay game;
    const Case cases[] = {
        {"the title",
         [](SignCameAndWent& seen) {
             title_on_black();
             for (const KeySet& held : {NOTHING, M, NOTHING, NOTHING, ESCAPE})
                 hold_keys(held);
             watch_sign_come_and_go(2, seen);
             run_title_screen(Records{});
         }},
        {"the pause",
         [&game](SignCameAndWent& seen) {
             start_labyrinth_on(game);
             // The frame's poll, then the pause's.
             for (const KeySet& held : {SPACE, NOTHING, M, NOTHING, NOTHING, ENTER})
                 hold_keys(held);
             watch_sign_come_and_go(host.polls + 3, seen);
             ASSERT_EQ(run_frames(game, 1), 1);
         }},
        {"the wait after a classic crash",
         [&game](SignCameAndWent& seen) {
             start_play(game, CLASSIC_GEOMETRY);
             game.play.outcome = OUTCOME_CRASHED;
             game.play.outcome_frames = 80;
             // The frame's poll, then the wait's.
             for (const KeySet& held : {NOTHING, NOTHING, M, NOTHING, NOTHING, ENTER})
                 hold_keys(held);
             watch_sign_come_and_go(host.polls + 3, seen);
             ASSERT_EQ(run_frames(game, 1), 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings.muted = 0;
        SignCameAndWent seen;
        c.run(seen);
        host.on_poll = nullptr;
        ASSERT_TRUE(seen.before && seen.after);
        EXPECT_EQ(seen.signed_pixel, SIGN_FILL) << "the sign came";
        EXPECT_EQ(digest_of(seen.after.get()), digest_of(seen.before.get()));
    }
}

}  // namespace
