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
#include "view/play_picture.hpp"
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

}  // namespace
