#include <gtest/gtest.h>

#include "harness/headless.hpp"
#include "harness/scripted_host.hpp"
#include "helpers/frames.hpp"
#include "helpers/keys.hpp"
#include "view/assets.hpp"
#include "view/sprites.hpp"
#include "world/geometry.hpp"

namespace {

using namespace snake;

// Where the classic picture stands still from frame to frame: the board's
// bottom-right corner, and a pixel of the pause's panel.
constexpr int CORNER_X = 1019;
constexpr int CORNER_Y = 699;
constexpr int PANEL_DX = 15;

// A classic play after one frame, the picture before any pause.
void play_a_frame(HeadlessPlay& game)
{
    start_classic_with_food(game, 3, 4);
    ASSERT_TRUE(frame(game));
}

TEST(Pause, WithoutSpaceNothingHappens)
{
    HeadlessPlay game;
    play_a_frame(game);
    host.polls = host.flips = 0;
    ASSERT_TRUE(frame(game, ENTER));
    EXPECT_EQ(game.play.stage, STAGE_FRAME);
    EXPECT_EQ(host.polls, 1);
    EXPECT_EQ(host.flips, 0) << "the picture on screen is the frame's already";
}

TEST(Pause, SpaceWithEnterShowsTheVeiledPanelOnceAndReturns)
{
    HeadlessPlay game;
    play_a_frame(game);
    const SpriteRect panel = sprite_rect(SPR_PAUSE);
    const Pixel bare = screen_pixel(CORNER_X, CORNER_Y);
    const Pixel bare_at_panel = screen_pixel(450 + PANEL_DX, 310 + panel.height / 2);
    host.polls = host.flips = 0;
    ASSERT_TRUE(frame(game, keys({ALLEGRO_KEY_SPACE, ALLEGRO_KEY_ENTER})));
    EXPECT_EQ(host.flips, 1);
    EXPECT_EQ(host.polls, 1);
    EXPECT_EQ(game.play.stage, STAGE_FRAME);

    // Dark grey at alpha 100: 30 + 155/255 of what was there.
    const Pixel veiled = screen_pixel(CORNER_X, CORNER_Y);
    EXPECT_NEAR(veiled.r, 30 + bare.r * 155 / 255, 1);
    EXPECT_NEAR(veiled.g, 30 + bare.g * 155 / 255, 1);
    // The panel lies over the veil with the sheet's own alpha.
    const int dy = panel.height / 2;
    unsigned char r, g, b, alpha;
    al_unmap_rgba(al_get_pixel(sprites, panel.x + PANEL_DX, panel.y + dy), &r, &g, &b, &alpha);
    ASSERT_GT(alpha, 200) << "the probe needs a pixel of the panel itself";
    const auto over_veil = [&](unsigned char picture, int beneath) {
        return picture + (30 + beneath * 155 / 255) * (255 - alpha) / 255;
    };
    const Pixel shown = screen_pixel(450 + PANEL_DX, 310 + dy);
    EXPECT_NEAR(shown.r, over_veil(r, bare_at_panel.r), 2);
    EXPECT_NEAR(shown.g, over_veil(g, bare_at_panel.g), 2);
    EXPECT_NEAR(shown.b, over_veil(b, bare_at_panel.b), 2);
}

TEST(Pause, SpaceAloneWaitsThroughItsReleaseForAnEndKey)
{
    for (int end_key : {ALLEGRO_KEY_ENTER, ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_LEFT, ALLEGRO_KEY_UP, ALLEGRO_KEY_DOWN,
                        ALLEGRO_KEY_ESCAPE}) {
        HeadlessPlay game;
        play_a_frame(game);
        host.polls = host.flips = host.idles = 0;
        hold_keys(SPACE);
        hold_keys(NOTHING, 2);
        hold_keys(SPACE);
        hold_keys(keys({ALLEGRO_KEY_R, ALLEGRO_KEY_F1}));
        hold_keys(keys({end_key}));
        hold_keys(NOTHING, 10);
        EXPECT_EQ(run_frames(game, 1), 1) << "key " << end_key;
        EXPECT_EQ(host.polls, 6) << "the frame's poll and the pause's five, key " << end_key;
        EXPECT_EQ(host.flips, 1) << "key " << end_key;
        EXPECT_EQ(host.idles, 1 + 4) << "the frame's sleep until its poll, and a rest after each poll that does "
                                        "not end the pause";
    }
}

// A tap of Space that is over before the poll still pauses: the poll knows
// it went down.
TEST(Pause, ATapOfSpaceBetweenTwoPollsPauses)
{
    HeadlessPlay game;
    play_a_frame(game);
    tap_keys(SPACE);
    hold_keys(NOTHING);
    ASSERT_TRUE(run_frame(game.play));
    EXPECT_EQ(game.play.stage, STAGE_PAUSED);
    EXPECT_TRUE(game.play.scene.veiled);
}

// A key tapped and let go between two polls counts as one held: Enter or
// an arrow ends the pause, Esc ends the pause and then the play, and Esc
// in the play ends it.
TEST(Pause, TapsBetweenTwoPollsCountInThePauseAndInThePlay)
{
    struct Case {
        const char* what;
        bool paused_first;
        int tapped;
        bool play_ends;
    };
    for (const Case& c : {Case{"Enter in the pause", true, ALLEGRO_KEY_ENTER, false},
                          Case{"an arrow in the pause", true, ALLEGRO_KEY_UP, false},
                          Case{"Esc in the pause", true, ALLEGRO_KEY_ESCAPE, true},
                          Case{"Esc in the play", false, ALLEGRO_KEY_ESCAPE, true}}) {
        SCOPED_TRACE(c.what);
        HeadlessPlay game;
        play_a_frame(game);
        if (c.paused_first) {
            hold_keys(SPACE);
            hold_keys(NOTHING);
            ASSERT_TRUE(run_frame(game.play));
            ASSERT_TRUE(run_frame(game.play));
            ASSERT_EQ(game.play.stage, STAGE_PAUSED);
        }
        tap_keys(keys({c.tapped}));
        hold_keys(NOTHING, 5);
        host.after_script = NOTHING;
        int frames_run = 0;
        while (frames_run < 3 && run_frame(game.play))
            ++frames_run;
        EXPECT_NE(game.play.stage, STAGE_PAUSED);
        EXPECT_EQ(frames_run < 3, c.play_ends);
    }
}

TEST(Pause, EscEndsThePauseAndTheNextFrameEndsTheGame)
{
    HeadlessPlay game;
    start_play(game, CLASSIC_GEOMETRY);
    hold_keys(SPACE);
    hold_keys(NOTHING);
    hold_keys(ESCAPE);
    host.after_script = NOTHING;
    EXPECT_EQ(run_frames(game, 100), 1);
    EXPECT_EQ(host.flips, 1) << "the pause's own flip; the frame keeps its picture";
    EXPECT_EQ(host.polls, 3);
}

}  // namespace
