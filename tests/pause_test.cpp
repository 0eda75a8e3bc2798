#include <gtest/gtest.h>

#include "harness/headless.hpp"
#include "harness/scripted_host.hpp"
#include "helpers/keys.hpp"
#include "view/assets.hpp"
#include "view/pause.hpp"
#include "view/sprites.hpp"
#include "world/geometry.hpp"

namespace {

using namespace snake;
const Pixel GREY = {100, 100, 100};

// A frame that polled `held`, with a grey picture drawn so far.
void frame_polled(const KeySet& held)
{
    select_variant(CLASSIC_GEOMETRY);
    reset_host();
    host.current = held;
    al_set_target_bitmap(screen_target);
    al_clear_to_color(al_map_rgb(GREY.r, GREY.g, GREY.b));
}

TEST(Pause, WithoutSpaceNothingHappens)
{
    frame_polled(ENTER);
    check_pause();
    EXPECT_EQ(host.flips, 0);
    EXPECT_EQ(host.polls, 0);
    EXPECT_EQ(screen_pixel(600, 400), GREY);
}

TEST(Pause, SpaceWithEnterShowsTheVeiledPanelOnceAndReturns)
{
    frame_polled(keys({ALLEGRO_KEY_SPACE, ALLEGRO_KEY_ENTER}));
    check_pause();
    EXPECT_EQ(host.flips, 1);
    EXPECT_EQ(host.polls, 0);

    // Dark grey at alpha 100: 30 + 155/255 of what was there.
    const Pixel veiled = screen_pixel(1019, 699);
    EXPECT_NEAR(veiled.r, 30 + GREY.r * 155 / 255, 1);
    EXPECT_NEAR(veiled.g, 30 + GREY.g * 155 / 255, 1);
    // The panel lies over the veil with the sheet's own alpha.
    const SpriteRect panel = sprite_rect(SPR_PAUSE);
    const int dx = 15;
    const int dy = panel.height / 2;
    unsigned char r, g, b, alpha;
    al_unmap_rgba(al_get_pixel(sprites, panel.x + dx, panel.y + dy), &r, &g, &b, &alpha);
    ASSERT_GT(alpha, 200) << "the probe needs a pixel of the panel itself";
    const auto over_veil = [&](unsigned char picture, int veil) { return picture + veil * (255 - alpha) / 255; };
    const Pixel shown = screen_pixel(450 + dx, 310 + dy);
    EXPECT_NEAR(shown.r, over_veil(r, veiled.r), 1);
    EXPECT_NEAR(shown.g, over_veil(g, veiled.g), 1);
    EXPECT_NEAR(shown.b, over_veil(b, veiled.b), 1);
}

TEST(Pause, SpaceAloneWaitsThroughItsReleaseForAnEndKey)
{
    for (int end_key : {ALLEGRO_KEY_ENTER, ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_LEFT, ALLEGRO_KEY_UP, ALLEGRO_KEY_DOWN,
                        ALLEGRO_KEY_ESCAPE}) {
        frame_polled(SPACE);
        hold_keys(NOTHING, 2);
        hold_keys(SPACE);
        hold_keys(keys({ALLEGRO_KEY_R, ALLEGRO_KEY_F1}));
        hold_keys(keys({end_key}));
        hold_keys(NOTHING, 10);
        check_pause();
        EXPECT_EQ(host.polls, 5) << "key " << end_key;
        EXPECT_EQ(host.flips, 1) << "key " << end_key;
        EXPECT_EQ(host.idles, 4) << "a rest after each poll that does not end the pause";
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
