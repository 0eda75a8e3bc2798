#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <vector>

#include "harness/headless.hpp"
#include "world/play_state.hpp"
#include "view/assets.hpp"
#include "view/hud.hpp"
#include "world/board.hpp"

namespace {

// The colour that counts as nothing drawn in each scan for ink; text in pure black would go
// unseen.
const Pixel BLACK = {0, 0, 0};

// Leaves screen_target as the target bitmap, so the draw call that follows lands where the scans
// read.
void clear_screen(Pixel colour)
{
    // Allegro clears the current target, so this has to come first.
    al_set_target_bitmap(screen_target);
    al_clear_to_color(al_map_rgb(colour.r, colour.g, colour.b));
}

// What was drawn onto a black screen inside a box: the columns it spans and
// its brightest pixel, which for text is a pixel fully inside a glyph and so
// shows the text's colour unblended.
struct Drawn {
    // The two edges start at opposite extremes, so the first pixel found replaces both.
    int left = INT_MAX;
    int right = INT_MIN;
    Pixel brightest = {0, 0, 0};

    // Testing one edge is enough, as drawn_in sets both with the first pixel that is not black.
    bool empty() const { return left == INT_MAX; }
};

// Both corners belong to the box. A box without ink gives back the starting values, which empty()
// recognises.
Drawn drawn_in(int x0, int y0, int x1, int y1)
{
    Drawn drawn;
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            const Pixel p = screen_pixel(x, y);
            if (p == BLACK)
                continue;
            drawn.left = std::min(drawn.left, x);
            drawn.right = std::max(drawn.right, x);
            // Brightness is the sum of the channels: the running clock's green makes 66 + 222 + 66
            // = 354, and an edge pixel blended half with black about 177, so the edge never wins.
            if (p.r + p.g + p.b > drawn.brightest.r + drawn.brightest.g + drawn.brightest.b)
                drawn.brightest = p;
        }
    }
    return drawn;
}

// Where a variant's clock stands: scans run from 4 rows above digits_y to 40 below it, and the two
// right edges are the last columns the minutes with their colon and the seconds may reach.
struct ClockPlace {
    int digits_y;
    int minutes_right;
    int seconds_right;
};

// Gives rows 276 to 320, with the minutes scanned in columns 0 to 98 and the seconds in 99 to 136.
const ClockPlace CLASSIC_CLOCK = {280, 98, 134};
const ClockPlace LABYRINTH_CLOCK = {350, 91, 127};

const ClockPlace& clock_place(const VariantGeometry& geometry)
{
    return geometry.variant == VARIANT_LABYRINTH ? LABYRINTH_CLOCK : CLASSIC_CLOCK;
}

// The minutes field holds the colon too; the seconds start right of it.
Drawn clock_minutes(const VariantGeometry& geometry, int seconds)
{
    const ClockPlace& at = clock_place(geometry);
    select_variant(geometry);
    clear_screen(BLACK);
    draw_clock(seconds, 1);
    return drawn_in(0, at.digits_y - 4, at.minutes_right, at.digits_y + 40);
}

Drawn clock_seconds(const VariantGeometry& geometry, int seconds)
{
    const ClockPlace& at = clock_place(geometry);
    select_variant(geometry);
    clear_screen(BLACK);
    draw_clock(seconds, 1);
    return drawn_in(at.minutes_right + 1, at.digits_y - 4, at.seconds_right + 2, at.digits_y + 40);
}

TEST(Hud, TheClockColourFollowsTheVariantTheTimeAndWhetherItRuns)
{
    const Pixel green = {66, 222, 66}, dim = {60, 160, 60}, yellow = {222, 222, 66}, red = {222, 66, 66};
    struct Case {
        VariantGeometry geometry;
        int seconds, running;
        Pixel colour;
    };
    for (const Case& c : {
             Case{LABYRINTH_GEOMETRY, 0, 1, red},
             Case{LABYRINTH_GEOMETRY, 9, 0, red},
             Case{LABYRINTH_GEOMETRY, 10, 1, yellow},
             Case{LABYRINTH_GEOMETRY, 19, 0, yellow},
             Case{LABYRINTH_GEOMETRY, 20, 1, green},
             Case{LABYRINTH_GEOMETRY, 20, 0, dim},
             Case{LABYRINTH_GEOMETRY, 95, 0, dim},
             Case{CLASSIC_GEOMETRY, 9, 1, green},
             Case{CLASSIC_GEOMETRY, 5, 0, dim},
             Case{CLASSIC_GEOMETRY, 600, 1, green},
         }) {
        select_variant(c.geometry);
        clear_screen(BLACK);
        int seconds = c.seconds;
        draw_clock(seconds, c.running);
        const ClockPlace& at = clock_place(c.geometry);
        const Drawn clock = drawn_in(0, at.digits_y - 4, at.seconds_right + 2, at.digits_y + 40);
        EXPECT_EQ(clock.brightest, c.colour)
            << "variant " << c.geometry.variant << ", " << c.seconds << " s, running " << c.running;
        EXPECT_LE(clock.right, at.seconds_right);
    }
}

// Compares left edges: a missing or an extra digit moves the edge by far more than the 2 columns
// allowed for differing digit shapes.
TEST(Hud, TheClockPadsSecondsToTwoDigitsAndPutsAZeroBeforeTheMinutes)
{
    for (const VariantGeometry& geometry : {CLASSIC_GEOMETRY, LABYRINTH_GEOMETRY}) {
        SCOPED_TRACE("variant " + std::to_string(geometry.variant));
        // 00:09 has as many seconds digits as 00:19.
        EXPECT_NEAR(clock_seconds(geometry, 9).left, clock_seconds(geometry, 19).left, 2);
        EXPECT_NEAR(clock_seconds(geometry, 0).left, clock_seconds(geometry, 10).left, 2);
        // 00 and 09 minutes are two digits; 010 is three.
        const int two_digits = clock_minutes(geometry, 599).left;
        EXPECT_NEAR(clock_minutes(geometry, 0).left, two_digits, 2);
        // 600 s is ten minutes, and the zero is put before it all the same, so the third digit
        // pushes the left edge out by more than 10 columns.
        EXPECT_LT(clock_minutes(geometry, 600).left, two_digits - 10);
    }
}

// Where one field of the clock leaves ink: the minutes with the colon, or
// the seconds. Only the shape counts; the colour changes with the time.
enum ClockField { MINUTES, SECONDS };

std::vector<bool> clock_field(const VariantGeometry& geometry, int seconds, ClockField field)
{
    const ClockPlace& at = clock_place(geometry);
    select_variant(geometry);
    clear_screen(BLACK);
    draw_clock(seconds, 1);
    const int x0 = field == MINUTES ? 0 : at.minutes_right + 1;
    const int x1 = field == MINUTES ? at.minutes_right : at.seconds_right + 2;
    std::vector<bool> ink;
    for (int x = x0; x <= x1; ++x)
        for (int y = at.digits_y - 4; y <= at.digits_y + 40; ++y)
            ink.push_back(screen_pixel(x, y) != BLACK);
    return ink;
}

TEST(Hud, EachFieldOfTheClockShowsItsOwnPartOfTheTime)
{
    // Read against each other: 75 s is 01:15, so its minutes are those of
    // 60 s and its seconds those of 15 s; 5 s is 00:05.
    struct Case {
        // The last two are times whose field must look different; without them a clock that drew
        // nothing would pass.
        int seconds, same_minutes_as, same_seconds_as, other_minutes, other_seconds;
    };
    for (const VariantGeometry& geometry : {CLASSIC_GEOMETRY, LABYRINTH_GEOMETRY}) {
        // The last case is 10:00: it shares its minutes with 659 s (10:59) and its seconds with 0
        // s, and differs from 540 s (09:00) and from 1 s.
        for (const Case& c : {Case{75, 60, 15, 0, 16}, Case{5, 0, 125, 60, 6}, Case{600, 659, 0, 540, 1}}) {
            SCOPED_TRACE("variant " + std::to_string(geometry.variant) + ", " + std::to_string(c.seconds) + " s");
            const auto minutes = clock_field(geometry, c.seconds, MINUTES);
            const auto seconds = clock_field(geometry, c.seconds, SECONDS);
            EXPECT_TRUE(minutes == clock_field(geometry, c.same_minutes_as, MINUTES));
            EXPECT_TRUE(seconds == clock_field(geometry, c.same_seconds_as, SECONDS));
            EXPECT_FALSE(minutes == clock_field(geometry, c.other_minutes, MINUTES));
            EXPECT_FALSE(seconds == clock_field(geometry, c.other_seconds, SECONDS));
        }
    }
}

TEST(Hud, ACountdownPastZeroStillReadsZero)
{
    select_variant(LABYRINTH_GEOMETRY);
    const ClockPlace& at = LABYRINTH_CLOCK;
    std::vector<Pixel> at_zero;
    for (int seconds : {0, -5, -65}) {
        clear_screen(BLACK);
        draw_clock(seconds, 1);
        int differing = 0;
        std::size_t i = 0;
        for (int x = 0; x <= at.seconds_right + 2; ++x) {
            for (int y = at.digits_y - 4; y <= at.digits_y + 40; ++y, ++i) {
                if (seconds == 0)
                    at_zero.push_back(screen_pixel(x, y));
                else
                    differing += screen_pixel(x, y) != at_zero[i];
            }
        }
        EXPECT_EQ(differing, 0) << seconds << " s";
    }
}

// From one life to five the right edge moves from at most 49 to at most 161, 28 columns a life, so
// neighbouring icons overlap.
TEST(Hud, TheLivesRowShowsOneIconPerLifeFromTheLeftOfItsPanel)
{
    select_variant(LABYRINTH_GEOMETRY);
    struct Case {
        int lives;
        int left_at_most, right_at_least, right_at_most;
    };
    // An icon is 40 wide and keeps a transparent margin of a pixel or two.
    for (const Case& c : {Case{5, 13, 157, 161}, Case{1, 13, 45, 49}}) {
        clear_screen(BLACK);
        draw_lives_row(c.lives);
        const Drawn row = drawn_in(0, 160, 400, 220);
        EXPECT_GE(row.left, 10) << c.lives << " lives";
        EXPECT_LE(row.left, c.left_at_most) << c.lives << " lives";
        EXPECT_GE(row.right, c.right_at_least) << c.lives << " lives";
        EXPECT_LE(row.right, c.right_at_most) << c.lives << " lives";
    }
    // No lives, or fewer, must leave the panel untouched.
    for (int lives : {0, -1}) {
        clear_screen(BLACK);
        draw_lives_row(lives);
        EXPECT_TRUE(drawn_in(0, 160, 400, 220).empty()) << lives << " lives";
    }
}

TEST(Hud, TheCaptionAndTheLengthCounterAreCentredInTheirColours)
{
    select_variant(LABYRINTH_GEOMETRY);
    clear_screen(BLACK);
    draw_level_caption(12);
    const Drawn caption = drawn_in(0, 205, 200, 250);
    EXPECT_EQ(caption.brightest, (Pixel{222, 222, 222}));
    // The middle of the inked columns, not of the text's box, hence the tolerance of 2.
    EXPECT_NEAR((caption.left + caption.right) / 2, 88, 2);

    select_variant(CLASSIC_GEOMETRY);
    clear_screen(BLACK);
    draw_length_counter(42);
    const Drawn counter = drawn_in(0, 175, 200, 220);
    EXPECT_EQ(counter.brightest, (Pixel{169, 169, 169}));
    EXPECT_NEAR((counter.left + counter.right) / 2, 96, 2);
}

TEST(Hud, LifeEffectsLightOrShadeTheSlotOnlyInFrames1To249)
{
    select_variant(LABYRINTH_GEOMETRY);
    // A middle grey can turn both lighter and darker; on black, shading would not show.
    const Pixel grey = {100, 100, 100};
    enum Change { UNCHANGED, LIGHTER, DARKER };
    struct Bounds {
        int x0, y0, x1, y1;
    };
    struct Case {
        int outcome, lives, banner_frames;
        Change change;
        Bounds bounds;  // where anything may change: the burst and the slot
    };
    // Frames 1 and 249 are the first and last with an effect, 0 and 250 the nearest without. The
    // slot follows the last life shown: with 5 lives it starts at 10 + 5 * 28 = 150. Empty bounds
    // go with cases where nothing may change.
    for (const Case& c : {
             Case{OUTCOME_CRASHED, 2, 1, LIGHTER, {61, 170, 105, 210}},
             Case{OUTCOME_TIME_UP, 0, 249, LIGHTER, {0, 46, 169, 334}},
             Case{OUTCOME_CRASHED, 2, 250, UNCHANGED, {}},
             Case{OUTCOME_TIME_UP, 2, 0, UNCHANGED, {}},
             Case{OUTCOME_CLEARED, 5, 120, DARKER, {150, 170, 189, 209}},
             Case{OUTCOME_CLEARED, 5, 249, DARKER, {150, 170, 189, 209}},
             Case{OUTCOME_CLEARED, 5, 250, UNCHANGED, {}},
             Case{OUTCOME_NONE, 2, 100, UNCHANGED, {}},
             Case{OUTCOME_GAME_END, 2, 100, UNCHANGED, {}},
         }) {
        clear_screen(grey);
        draw_life_effects(c.outcome, c.lives, c.banner_frames);
        int lighter = 0, darker = 0, outside = 0;
        for (int x = 0; x < 360; ++x) {
            for (int y = 0; y < 360; ++y) {
                const Pixel p = screen_pixel(x, y);
                if (p == grey)
                    continue;
                // Only red decides between lighter and darker, but a change in any channel counts
                // towards outside.
                lighter += p.r > grey.r;
                darker += p.r < grey.r;
                outside += x < c.bounds.x0 || x > c.bounds.x1 || y < c.bounds.y0 || y > c.bounds.y1;
            }
        }
        SCOPED_TRACE("outcome " + std::to_string(c.outcome) + ", frame " + std::to_string(c.banner_frames));
        // Compared both ways: a lighter case must have no darker pixel, and an unchanged one
        // neither kind.
        EXPECT_EQ(lighter > 0, c.change == LIGHTER);
        EXPECT_EQ(darker > 0, c.change == DARKER);
        EXPECT_EQ(outside, 0);
    }
}

}  // namespace
