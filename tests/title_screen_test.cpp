#include <gtest/gtest.h>

#include <algorithm>

#include "app/title_screen.hpp"
#include "harness/headless.hpp"
#include "harness/scripted_host.hpp"
#include "view/assets.hpp"
#include "world/board.hpp"

namespace {

// The fades blend the whole picture 163 times; where only the choice
// matters they go to a one-pixel screen.
void run_title_with(std::initializer_list<KeySet> polls, ALLEGRO_BITMAP* target = screen_target,
                    const Records& records = Records{})
{
    ALLEGRO_BITMAP* const screen = screen_target;
    screen_target = target;
    reset_host();
    select_variant({0, 0, 0, 0});
    al_destroy_bitmap(screen_background);
    al_set_target_bitmap(screen_target);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    for (const KeySet& held : polls)
        host.script.push_back(held);
    run_title_screen(records);
    screen_target = screen;
    al_set_target_bitmap(screen_target);
}

TEST(TitleScreen, TheFirstVariantKeyOfAPollChooses)
{
    struct Case {
        std::initializer_list<KeySet> polls;
        int variant, cell_size, board_x, board_y;
        long polls_done;
    };
    const KeySet none;
    ALLEGRO_BITMAP* one_pixel = al_create_bitmap(1, 1);
    for (const Case& c : {
             Case{{keys({ALLEGRO_KEY_F1})}, VARIANT_CLASSIC, 39, 185, 20, 1},
             Case{{keys({ALLEGRO_KEY_F2})}, VARIANT_LABYRINTH, 40, 170, 10, 1},
             Case{{none, none, keys({ALLEGRO_KEY_F2})}, VARIANT_LABYRINTH, 40, 170, 10, 3},
             Case{{keys({ALLEGRO_KEY_F1, ALLEGRO_KEY_F2})}, VARIANT_CLASSIC, 39, 185, 20, 1},
             // Esc is tested before the poll, F1 on it: F1 wins the race.
             Case{{keys({ALLEGRO_KEY_ESCAPE, ALLEGRO_KEY_F1})}, VARIANT_CLASSIC, 39, 185, 20, 1},
             Case{{keys({ALLEGRO_KEY_ESCAPE})}, VARIANT_NONE, 0, 0, 0, 1},
         }) {
        run_title_with(c.polls, one_pixel);
        EXPECT_EQ(variant, c.variant);
        EXPECT_EQ(cell_size, c.cell_size);
        EXPECT_EQ(board_x, c.board_x);
        EXPECT_EQ(board_y, c.board_y);
        EXPECT_EQ(host.polls, c.polls_done);
        EXPECT_EQ(host.flips, 35 + 128) << "fade-in and fade-out run in full";
    }
    al_destroy_bitmap(one_pixel);
}

TEST(TitleScreen, ThePictureHoldsTheTitleTheFrameAndTheHead)
{
    run_title_with({keys({ALLEGRO_KEY_ESCAPE})});
    ASSERT_EQ(al_get_bitmap_width(screen_background), 1024);
    ASSERT_EQ(al_get_bitmap_height(screen_background), 700);
    al_set_target_bitmap(screen_background);
    const auto probe = [](int x, int y) {
        unsigned char r, g, b;
        al_unmap_rgb(al_get_pixel(screen_background, x, y), &r, &g, &b);
        return Pixel{r, g, b};
    };
    // The one-pixel frame line straddles row 330; take its strongest pixel.
    int frame_green = 0;
    for (int y = 329; y <= 331; ++y)
        frame_green = std::max(frame_green, probe(500, y).g);
    EXPECT_GT(frame_green, 50);
    EXPECT_LE(frame_green, 100);
    const Pixel inside_frame = probe(360, 400);
    EXPECT_EQ(inside_frame.r + inside_frame.g + inside_frame.b, 0);
    int green_title_pixels = 0;
    for (int x = 440; x < 580; ++x)
        for (int y = 250; y < 285; ++y)
            green_title_pixels += probe(x, y).g > probe(x, y).r + 40;
    EXPECT_GT(green_title_pixels, 100);
    int head_pixels = 0;
    for (int x = 490; x < 530; ++x)
        for (int y = 200; y < 240; ++y) {
            const Pixel p = probe(x, y);
            head_pixels += p.r + p.g + p.b > 60;
        }
    EXPECT_GT(head_pixels, 300);
    al_set_target_bitmap(screen_target);

    // After the fade-out the screen is black to the eye.
    const Pixel after = screen_pixel(510, 260);
    EXPECT_LT(after.r + after.g + after.b, 6);
}

}  // namespace
