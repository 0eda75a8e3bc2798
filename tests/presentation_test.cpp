// What the window shows: the picture drawn into screen_target, presented
// into the back buffer at every flip, whatever the driver leaves there and
// whatever the window's size.

#include <allegro5/allegro_primitives.h>

#include <cstdint>
#include <set>
#include <vector>

#include "app/shutdown.hpp"
#include "app/title_screen.hpp"
#include "helpers/frames.hpp"
#include "helpers/keys.hpp"
#include "helpers/pixels.hpp"
#include "host/picture_presenter.hpp"
#include "play/outcomes.hpp"
#include "play/resets.hpp"
#include "view/assets.hpp"
#include "view/transition.hpp"

namespace {

using namespace snake;

// How a test's window treats its back buffer through a flip.
enum class Driver : int {
    NONE = 0,       // no back buffer: the picture drawn is the picture shown
    SCRAMBLES = 1,  // garbage after every flip, as a driver that swaps buffers
    KEEPS = 2,      // the picture kept, so the game draws straight into it
};

struct RunShown {
    std::vector<std::uint64_t> pictures;
    int drawn_straight = 0;  // flips whose picture went straight into the back buffer
};

// The pictures shown by every flip of a run through the effects that draw
// over what earlier frames left: the title's fades, frames of both
// variants, the pause veil, the board-fill transition and the shutdown
// fade. Without a back buffer this is the picture every Part describes.
RunShown pictures_shown(Driver driver)
{
    ALLEGRO_BITMAP* back_buffer =
        driver == Driver::NONE ? nullptr : al_create_bitmap(DISPLAY_WIDTH, DISPLAY_HEIGHT);
    RunShown run;
    const auto watch = [&] {
        host.back_buffer = back_buffer;
        host.scramble_on_flip = driver == Driver::SCRAMBLES;
        host.on_flip = [&] {
            run.pictures.push_back(digest_of(back_buffer ? back_buffer : screen_target));
            run.drawn_straight += back_buffer && screen_target == back_buffer;
        };
    };

    reset_host();
    watch();
    select_variant({0, 0, 0, 0});
    al_destroy_bitmap(screen_background);
    al_set_target_bitmap(screen_target);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    hold_keys(keys({ALLEGRO_KEY_F1}));
    run_title_screen(Records{});

    HeadlessPlay classic;
    start_classic_with_food(classic, 3, 4);
    watch();
    frames(classic, UP, 6);
    frame(classic, keys({ALLEGRO_KEY_SPACE, ALLEGRO_KEY_ENTER}));

    HeadlessPlay labyrinth;
    start_labyrinth_on(labyrinth);
    watch();
    frames(labyrinth, RIGHT, 6);
    fill_board(labyrinth);
    fade_to_black();

    if (driver == Driver::SCRAMBLES) {
        EXPECT_NE(digest_of(back_buffer), digest_of(screen_target)) << "scrambling shows after a flip";
    }
    reset_host();
    if (back_buffer)
        al_destroy_bitmap(back_buffer);
    return run;
}

TEST(Presentation, EveryFlipShowsThePictureWhateverTheDriverLeavesInItsBackBuffer)
{
    const RunShown reference = pictures_shown(Driver::NONE);
    const std::vector<std::uint64_t>& kept = reference.pictures;
    // The frame a pause veiled keeps the pause's own picture on screen.
    const std::size_t effects = 35 + 128 + 6 + 1 + 6 + BOARD_CELLS + 55;
    EXPECT_EQ(kept.size(), effects);
    // The fades and the transition change the picture from flip to flip.
    EXPECT_GT(std::set<std::uint64_t>(kept.begin(), kept.end()).size(), effects * 9 / 10);

    for (Driver driver : {Driver::SCRAMBLES, Driver::KEEPS}) {
        SCOPED_TRACE(testing::Message() << "driver " << static_cast<int>(driver));
        const RunShown run = pictures_shown(driver);
        ASSERT_EQ(run.pictures.size(), kept.size());
        for (std::size_t flip = 0; flip < kept.size(); ++flip)
            EXPECT_EQ(run.pictures[flip], kept[flip]) << "flip " << flip;
        // Where the driver keeps the picture, presenting is left out from
        // the first flip on: every flip but that one.
        if (driver == Driver::KEEPS) {
            EXPECT_GE(run.drawn_straight, static_cast<int>(effects) - 3);
        } else {
            EXPECT_EQ(run.drawn_straight, 0);
        }
    }
}

TEST(Presentation, ThePictureTakesTheLargestFrameThatKeepsItsShapeCentred)
{
    struct Case {
        int back_width, back_height;
        PictureFrame frame;
    };
    for (const Case& c : {
             Case{1020, 700, {0, 0, 1020, 700}},
             Case{1530, 1050, {0, 0, 1530, 1050}},
             Case{2040, 1400, {0, 0, 2040, 1400}},
             Case{1920, 1080, {173, 0, 1574, 1080}},
             Case{1020, 1000, {0, 150, 1020, 700}},
             Case{800, 600, {0, 25, 800, 549}},
             Case{3840, 2160, {346, 0, 3147, 2160}},
         }) {
        SCOPED_TRACE(testing::Message() << c.back_width << " x " << c.back_height);
        const PictureFrame frame = picture_frame(c.back_width, c.back_height);
        EXPECT_EQ(frame.x, c.frame.x);
        EXPECT_EQ(frame.y, c.frame.y);
        EXPECT_EQ(frame.width, c.frame.width);
        EXPECT_EQ(frame.height, c.frame.height);
    }
}

// A picture of one-pixel stripes, the hardest to keep sharp, in a
// known colour pair, with a red corner mark at (10, 10).
const Pixel STRIPE_A = {200, 40, 40};
const Pixel STRIPE_B = {40, 40, 200};

void draw_stripes()
{
    al_set_target_bitmap(screen_target);
    al_clear_to_color(al_map_rgb(STRIPE_A.r, STRIPE_A.g, STRIPE_A.b));
    for (int x = 1; x < DISPLAY_WIDTH; x += 2)
        al_draw_line(x + 0.5f, 0, x + 0.5f, DISPLAY_HEIGHT, al_map_rgb(STRIPE_B.r, STRIPE_B.g, STRIPE_B.b), 1.0f);
    finish_picture();
}

TEST(Presentation, AWholeMultipleKeepsEveryPixelASharpSquareOnBlackBars)
{
    draw_stripes();
    // Twice the picture's size, in a back buffer 200 pixels wider.
    ALLEGRO_BITMAP* back_buffer = al_create_bitmap(2 * DISPLAY_WIDTH + 200, 2 * DISPLAY_HEIGHT);
    present_picture(back_buffer);
    EXPECT_EQ(al_get_target_bitmap(), screen_target) << "drawing goes back to the picture";
    for (int y : {0, 699, 1399})
        for (int x : {0, 99, 2140, 2239})
            EXPECT_EQ(bitmap_pixel(back_buffer, x, y), (Pixel{0, 0, 0})) << x << ", " << y;
    int blurred = 0;
    for (int x = 0; x < DISPLAY_WIDTH; ++x) {
        const Pixel stripe = x % 2 ? STRIPE_B : STRIPE_A;
        for (int dx : {0, 1})
            for (int y : {0, 1, 700, 701, 1398, 1399})
                blurred += bitmap_pixel(back_buffer, 100 + 2 * x + dx, y) != stripe;
    }
    EXPECT_EQ(blurred, 0);
    al_destroy_bitmap(back_buffer);
}

TEST(Presentation, AWindowChangedDuringTheWaitForEnterShowsTheLastFrameAgain)
{
    // A classic crash at the top edge, two rows on: the banner grows for 80
    // frames, and the frame that completes it waits for Enter, drawing
    // nothing (its picture, clock and all, is drawn once the wait is over).
    // The frames before the crash went straight into a back buffer that
    // keeps its picture.
    for (Driver driver : {Driver::KEEPS, Driver::SCRAMBLES}) {
        SCOPED_TRACE(testing::Message() << "driver " << static_cast<int>(driver));
        HeadlessPlay game;
        start_classic_with_food(game, 3, 4);
        place_head(game.play, START_COL, 2);
        ALLEGRO_BITMAP* window = al_create_bitmap(DISPLAY_WIDTH, DISPLAY_HEIGHT);
        ALLEGRO_BITMAP* resized = al_create_bitmap(DISPLAY_WIDTH * 2, DISPLAY_HEIGHT * 2);
        ALLEGRO_BITMAP* resized_back = al_create_bitmap(DISPLAY_WIDTH, DISPLAY_HEIGHT);
        host.back_buffer = window;
        host.scramble_on_flip = driver == Driver::SCRAMBLES;
        std::uint64_t last_shown = 0;
        int drawn_straight = 0;
        host.on_flip = [&] {
            drawn_straight += screen_target == window;
            if (game.play.outcome_frames >= BANNER_GROWTH_FRAMES - 1)
                last_shown = digest_of(window);
        };
        bool repainted = false;
        host.on_poll = [&] {
            if (game.play.outcome_frames != BANNER_GROWTH_FRAMES || repainted)
                return;
            repainted = true;
            // Twice as large, then back to the first size: the same picture.
            take_picture_off_back_buffer();
            present_picture(resized);
            present_picture(resized_back);
            EXPECT_EQ(digest_of(resized_back), last_shown);
            EXPECT_EQ(digest_of(picture_on_screen()), last_shown) << "the wait draws nothing of its own";
            const Pixel corner = bitmap_pixel(resized, 2 * 150 + 1, 2 * 150 + 1);
            EXPECT_EQ(corner, bitmap_pixel(resized_back, 150, 150)) << "each pixel a square of four";
            host.script.push_back(ENTER);
        };
        for (int i = 0; i < 400 && !repainted; ++i)
            ASSERT_TRUE(frame(game, i == 0 ? UP : NOTHING));
        EXPECT_TRUE(repainted) << "the wait for Enter was never reached";
        EXPECT_EQ(drawn_straight > 0, driver == Driver::KEEPS);
        reset_host();
        for (ALLEGRO_BITMAP* bitmap : {window, resized, resized_back})
            al_destroy_bitmap(bitmap);
    }
}

TEST(Presentation, BetweenWholeMultiplesThePictureFillsTheWindowSmoothed)
{
    draw_stripes();
    ALLEGRO_BITMAP* window = al_create_bitmap(DISPLAY_WIDTH * 3 / 2, DISPLAY_HEIGHT * 3 / 2);
    present_picture(window);
    EXPECT_EQ(al_get_target_bitmap(), screen_target);
    int uncovered = 0;
    for (int y = 0; y < DISPLAY_HEIGHT * 3 / 2; y += 7)
        for (int x = 0; x < DISPLAY_WIDTH * 3 / 2; x += 5)
            uncovered += bitmap_pixel(window, x, y).g < 40;
    EXPECT_EQ(uncovered, 0) << "no black bars at the picture's own shape";
    const Pixel left = bitmap_pixel(window, 0, 300);
    EXPECT_GT(left.r, left.b) << "the first column is of the first stripe";
    al_destroy_bitmap(window);
}

}  // namespace
