// A fade that may fold: the steps a slow machine leaves out are done by the
// next step it draws, so every picture it shows is the one the reference
// shows at that step, give or take a rounding.

#include <gtest/gtest.h>

#include <map>

#include "harness/headless.hpp"
#include "harness/scripted_host.hpp"
#include "helpers/scoped_swaps.hpp"
#include "host/frame_pacing.hpp"
#include "view/assets.hpp"
#include "view/fade.hpp"

namespace {

using namespace snake;

// Step by step, every blend rounds to 8 bits; folded, fewer do.
constexpr int ROUNDING = 3;

ALLEGRO_BITMAP* fading_picture = nullptr;

void draw_fading_picture(ALLEGRO_COLOR tint) { al_draw_tinted_bitmap(fading_picture, tint, 0, 0, 0); }

// The title's fade-out over a small picture, 128 steps of one refresh:
// the screen's pixel after each step that drew, by step. `drawing` is what
// a step that draws costs.
std::map<int, Pixel> fade_out(double drawing)
{
    OwnedBitmap screen(al_create_bitmap(4, 4));
    OwnedBitmap picture(al_create_bitmap(4, 4));
    al_set_target_bitmap(picture.get());
    al_clear_to_color(al_map_rgb(230, 160, 90));
    fading_picture = picture.get();
    ScopedSwap<ALLEGRO_BITMAP*> target(screen_target, screen.get());
    reset_host();
    al_set_target_bitmap(screen_target);
    al_clear_to_color(al_map_rgb(230, 160, 90));
    std::map<int, Pixel> after;
    FadeSteps folded{true};
    for (int n = 128; n >= 1; --n) {
        const long drawn_before = steps_drawn();
        fade_step(folded, static_cast<unsigned char>(n), static_cast<unsigned char>(256 - n), n == 1,
                  draw_fading_picture);
        if (steps_drawn() != drawn_before) {
            after[n] = bitmap_pixel(screen_target, 1, 1);
            host.now += drawing;
        }
        show_frame();
        step_rest(0.01);
    }
    reset_host();
    return after;
}

TEST(Fade, AStepDrawnAfterStepsLeftOutShowsWhatTheReferenceShowsThen)
{
    const std::map<int, Pixel> reference = fade_out(0.0);
    ASSERT_EQ(reference.size(), 128u);
    const std::map<int, Pixel> slow = fade_out(0.030);
    EXPECT_LT(slow.size(), 64u) << "most steps folded";
    ASSERT_TRUE(slow.count(1)) << "the last step is drawn";
    for (const auto& [step, pixel] : slow) {
        const Pixel& expected = reference.at(step);
        EXPECT_NEAR(pixel.r, expected.r, ROUNDING) << "step " << step;
        EXPECT_NEAR(pixel.g, expected.g, ROUNDING) << "step " << step;
        EXPECT_NEAR(pixel.b, expected.b, ROUNDING) << "step " << step;
    }
}

}  // namespace
