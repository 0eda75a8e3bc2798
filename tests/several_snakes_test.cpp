// The picture of a classic game of several snakes: every snake from its
// row of the snakes' sheet where the scene has it, none of a snake gone,
// the side column's scoreboard in the snakes' colours, and the banner of a
// round over naming its winner.

#include <gtest/gtest.h>

#include <allegro5/allegro_font.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <string>

#include "harness/headless.hpp"
#include "helpers/languages.hpp"
#include "helpers/pixels.hpp"
#include "helpers/text_band.hpp"
#include "view/assets.hpp"
#include "host/translation.hpp"
#include "view/play_picture.hpp"
#include "view/snake_picture.hpp"
#include "view/snake_identity.hpp"
#include "view/snake_sheet.hpp"
#include "world/board.hpp"
#include "world/play_state.hpp"

namespace {

using namespace snake;

// Snake i lies along row 2 + 3i, its tail in column 2, its head in column
// 5 facing right: apart from every other snake.
constexpr int BODY_SEGMENTS = 3;
int snake_row(int snake) { return 2 + 3 * snake; }
constexpr int TAIL_COLUMN = 2;
constexpr int HEAD_COLUMN = TAIL_COLUMN + BODY_SEGMENTS;

SnakeScene& snake_in(PlayScene& scene, int snake) { return snake == 0 ? scene : scene.rivals[snake - 1]; }

PictureRecord& several_snakes(int snakes, int players)
{
    select_variant(CLASSIC_GEOMETRY);
    static PictureRecord record;
    record = PictureRecord{};
    PlayScene& scene = record.scene;
    scene.variant = VARIANT_CLASSIC;
    scene.snakes = snakes;
    scene.players = players;
    scene.round = 3;
    scene.round_winner = -1;
    for (int i = 0; i < snakes; ++i) {
        SnakeScene& snake = snake_in(scene, i);
        snake.body_length = BODY_SEGMENTS;
        for (int m = 0; m < BODY_SEGMENTS; ++m) {
            snake.body_x[m] = cell_left(HEAD_COLUMN - 1 - m);
            snake.body_y[m] = cell_top(snake_row(i));
        }
        snake.head_heading = HEADING_RIGHT;
        snake.head_x = cell_left(HEAD_COLUMN);
        snake.head_y = cell_top(snake_row(i));
        scene.lengths[i] = BODY_SEGMENTS + 1;
        scene.rounds_won[i] = i;
        scene.moving[i] = 1;
    }
    return record;
}

void draw_on_blank(const PictureRecord& record)
{
    blank_screen();
    al_set_target_bitmap(screen_target);
    draw_play_picture(record);
}

// The classic body is cut a pixel up and left of its tile and drawn
// unscaled: a pixel of the segment is the sheet's pixel at the same place
// of its cut.
Pixel sheet_pixel(const SpriteRect& rect, int dx, int dy) { return bitmap_pixel(snake_sprites, rect.x + dx, rect.y + dy); }

int colour_distance(const Pixel& a, const Pixel& b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The row of the sheet whose head, facing right, is nearest in colour at
// that point of it: the head is scaled from 40 to 39 pixels, so no pixel is
// the sheet's own.
int nearest_head_row(const Pixel& shown, int dx, int dy)
{
    int nearest = 0;
    for (int row = 1; row < MOST_SNAKES; ++row)
        if (colour_distance(shown, sheet_pixel(snake_head_rect(row, HEADING_RIGHT), dx, dy)) <
            colour_distance(shown, sheet_pixel(snake_head_rect(nearest, HEADING_RIGHT), dx, dy)))
            nearest = row;
    return nearest;
}

TEST(SeveralSnakes, EverySnakeIsDrawnFromItsOwnRowWhereItLies)
{
    for (const int snakes : {2, 4}) {
        SCOPED_TRACE(std::to_string(snakes) + " snakes");
        draw_on_blank(several_snakes(snakes, 1));
        Pixel bodies[MOST_SNAKES];
        for (int i = 0; i < snakes; ++i) {
            SCOPED_TRACE("snake " + std::to_string(i));
            const int top = cell_top(snake_row(i));
            for (int m = 0; m < BODY_SEGMENTS; ++m)
                for (const auto& [dx, dy] : {std::pair{20, 20}, {8, 12}, {30, 26}})
                    EXPECT_EQ(screen_pixel(cell_left(TAIL_COLUMN + m) + dx, top + dy),
                              sheet_pixel(snake_body_rect(i), dx, dy));
            // On its skin between the eyes.
            for (const auto& [dx, dy] : {std::pair{9, 20}, {17, 20}, {24, 20}})
                EXPECT_EQ(nearest_head_row(screen_pixel(cell_left(HEAD_COLUMN) + dx, top + dy), dx, dy), i);
            bodies[i] = screen_pixel(cell_left(TAIL_COLUMN) + 12, top + 8);
        }
        for (int i = 0; i < snakes; ++i)
            for (int j = i + 1; j < snakes; ++j)
                EXPECT_NE(bodies[i], bodies[j]) << "snakes " << i << " and " << j << " look alike";
    }
}

TEST(SeveralSnakes, ASnakeGoneLeavesNothingOnTheBoardAndTheOthersStay)
{
    PictureRecord& record = several_snakes(3, 2);
    record.scene.rivals[0].gone = 1;
    record.scene.rivals[0].pending_segments = 1;
    record.scene.rivals[0].pending_x = cell_left(HEAD_COLUMN);
    record.scene.rivals[0].pending_y = cell_top(snake_row(1));
    draw_on_blank(record);
    const int gone_top = cell_top(snake_row(1));
    EXPECT_FALSE(drawn_box(board_x, gone_top, board_x + BOARD_COLS * cell_size - 1, gone_top + cell_size - 1).found);
    for (const int still : {0, 2}) {
        const int top = cell_top(snake_row(still));
        EXPECT_TRUE(drawn_box(cell_left(TAIL_COLUMN), top, cell_left(HEAD_COLUMN + 1) - 1, top + cell_size - 1).found)
            << "snake " << still;
    }
}

// What a rectangle of the screen holds brighter than `above` in some
// channel: the columns drawn, the brightest channel, and whether some pixel
// has exactly a colour.
struct Ink {
    int left = 1 << 30, right = -1;
    int brightest = 0;
    bool has_colour = false;
};

Ink ink_in(int left, int top, int right, int bottom, const Rgb& colour, int above = 0)
{
    Ink ink;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const Pixel p = screen_pixel(x, y);
            if (std::max({p.r, p.g, p.b}) <= above)
                continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.brightest = std::max({ink.brightest, p.r, p.g, p.b});
            ink.has_colour = ink.has_colour || p == Pixel{colour.r, colour.g, colour.b};
        }
    return ink;
}

// Each snake's block in the side column: its name in its colour right of
// its head, then its length and its rounds won; a snake that no longer
// moves is dimmed, and a snake gone keeps its lines.
TEST(SeveralSnakes, TheScoreboardNamesEverySnakeInItsColourWithItsCounts)
{
    for (const std::string& language : {std::string(UNTRANSLATED), std::string("en")}) {
        SCOPED_TRACE(language);
        const SpokenLanguage spoken(language);
        PictureRecord& record = several_snakes(4, 2);
        record.scene.moving[2] = 0;
        record.scene.rivals[1].gone = 1;
        record.scene.lengths[3] = 17;
        draw_on_blank(record);

        const Ink round = ink_in(20, 185, 172, 215, TEXT_GREY);
        char text[64];
        std::snprintf(text, sizeof text, translate("Runda %d"), 3);
        EXPECT_NEAR(round.right - round.left, al_get_text_width(font_medium, text), 4) << text;
        EXPECT_NEAR((round.left + round.right) / 2, 96, 3);

        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE("snake " + std::to_string(i));
            const int top = 359 + 70 * i;
            format_snake_name(text, sizeof text, i, 2);
            const Ink name = ink_in(52, top, 172, top + 21, SNAKE_COLOURS[i]);
            EXPECT_NEAR(name.right - name.left, al_get_text_width(font_small, text), 3) << text;
            EXPECT_TRUE(drawn_box(26, top - 2, 49, top + 21).found) << "the head beside the name";
            if (i == 2) {
                EXPECT_FALSE(name.has_colour) << "dimmed";
                EXPECT_GT(name.brightest, 40);
                EXPECT_LE(name.brightest, 0.4 * 255 + 1);
            } else {
                EXPECT_TRUE(name.has_colour);
            }
            std::snprintf(text, sizeof text, translate("długość: %d"), record.scene.lengths[i]);
            const Ink length = ink_in(52, top + 21, 172, top + 42, TEXT_GREY);
            EXPECT_NEAR(length.right - length.left, al_get_text_width(font_small, text), 3) << text;
            std::snprintf(text, sizeof text, translate("wygrane: %d"), record.scene.rounds_won[i]);
            const Ink won = ink_in(52, top + 42, 172, top + 63, TEXT_GREY);
            EXPECT_NEAR(won.right - won.left, al_get_text_width(font_small, text), 3) << text;
            EXPECT_EQ(won.has_colour, i != 2);
        }
        EXPECT_EQ(ink_in(20, 359 + 70 * 4, 172, 700, TEXT_GREY).right, -1) << "no fifth snake";
    }
}

// The round's banner grows as every outcome banner does, framed in the
// winner's colour, its words inside it.
TEST(SeveralSnakes, TheRoundsBannerGrowsFramedInTheWinnersColour)
{
    struct Case {
        int winner;
        Rgb frame;
    };
    for (const Case& c : {Case{1, SNAKE_COLOURS[1]}, Case{3, SNAKE_COLOURS[3]}, Case{-1, {20, 120, 20}}}) {
        SCOPED_TRACE("winner " + std::to_string(c.winner));
        PictureRecord& record = several_snakes(4, 1);
        record.scene.banner = OUTCOME_ROUND_OVER;
        record.scene.round_winner = c.winner;
        for (const int frames : {40, 80}) {
            SCOPED_TRACE(std::to_string(frames) + " frames");
            record.scene.banner_size = frames;
            draw_alone([&] { draw_outcome_banner(record.scene); });
            // The plate of frame f: 4f + 160 wide, f + 2 tall, at (430 - f,
            // 200 + f); its frame's lines lie on the edge, the widest 7
            // pixels wide, the winner's colour 5 and a light thread in it.
            const int left = 430 - frames, top = 200 + frames;
            const int right = left + 4 * frames + 160, bottom = top + frames + 2;
            EXPECT_EQ(drawn_box(0, 0, DISPLAY_WIDTH - 1, DISPLAY_HEIGHT - 1),
                      (Box{true, left - 4, top - 4, right + 2, bottom + 2}));
            EXPECT_EQ(screen_pixel(590, top - 2), (Pixel{c.frame.r, c.frame.g, c.frame.b}));
            const Ink words = ink_in(left + 4, top + 4, right - 4, bottom - 4, {255, 214, 90});
            EXPECT_TRUE(words.has_colour) << "the gold of the words";
        }
        // Over the dark plate.
        constexpr int PLATE_LIGHT = 60;
        const char* next = translate("Enter: następna runda");
        const Ink next_line = ink_in(360, 334, 820, 356, {222, 222, 222}, PLATE_LIGHT);
        EXPECT_NEAR(next_line.right - next_line.left, al_get_text_width(font_small, next), 4);
    }
}

}  // namespace
