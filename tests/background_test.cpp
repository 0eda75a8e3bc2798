#include <gtest/gtest.h>

#include <allegro5/allegro_primitives.h>
#include <malloc.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "harness/headless.hpp"
#include "view/assets.hpp"
#include "view/background.hpp"
#include "view/sprites.hpp"
#include "world/board.hpp"
#include "world/level_file.hpp"

namespace {

// A backdrop larger than the part the board shows: its top-left 800 x 600
// are one colour, the rest another, so every board pixel tells which part
// was drawn.
const Pixel SHOWN_PART = {0, 0, 200};
const Pixel HIDDEN_PART = {200, 0, 0};

class Background : public ::testing::Test {
protected:
    void SetUp() override
    {
        game_backdrop = backdrop;
        backdrop = al_create_bitmap(1000, 700);
        al_set_target_bitmap(backdrop);
        al_clear_to_color(al_map_rgb(HIDDEN_PART.r, HIDDEN_PART.g, HIDDEN_PART.b));
        al_draw_filled_rectangle(0, 0, 800, 600, al_map_rgb(SHOWN_PART.r, SHOWN_PART.g, SHOWN_PART.b));
        al_set_target_bitmap(screen_target);
    }

    void TearDown() override
    {
        al_destroy_bitmap(backdrop);
        backdrop = game_backdrop;
        restore_media_file("tpp.jpg");
    }

    ALLEGRO_BITMAP* game_backdrop = nullptr;
};

void compose(const VariantGeometry& geometry)
{
    select_variant(geometry);
    level = 1;
    al_set_target_bitmap(screen_target);
    compose_play_background(count_levels());
    ASSERT_NE(screen_background, nullptr);
    EXPECT_EQ(al_get_target_bitmap(), screen_target) << "drawing goes back to the screen";
}

Pixel composed(int x, int y) { return bitmap_pixel(screen_background, x, y); }

struct PanelEdges {
    int top, bottom;
};

struct ColumnCase {
    VariantGeometry geometry;
    int left, right;
    std::vector<PanelEdges> panels;
};

const ColumnCase COLUMNS[] = {
    {CLASSIC_GEOMETRY, 20, 170, {{180, 220}, {250, 330}, {365, 635}}},
    {LABYRINTH_GEOMETRY, 10, 160, {{170, 210}, {250, 330}, {348, 388}, {408, 648}}},
};

const Pixel FRAME_BLACK = {0, 0, 0};
const Pixel FRAME_GREEN = {20, 80, 20};
const Pixel FRAME_THREAD = {20, 120, 20};

// Across a frame line drawn at `edge`: the 7-pixel black line, the 5-pixel
// green one on it and the light thread in the middle.
void expect_frame_across(const char* where, int edge, const std::function<Pixel(int)>& at)
{
    SCOPED_TRACE(where);
    EXPECT_EQ(at(edge - 4), FRAME_BLACK);
    EXPECT_EQ(at(edge - 3), FRAME_GREEN);
    EXPECT_EQ(at(edge - 1), FRAME_THREAD);
    EXPECT_EQ(at(edge + 1), FRAME_GREEN);
    EXPECT_EQ(at(edge + 2), FRAME_BLACK);
}

TEST_F(Background, PanelsAreFramedInThreeLinesOverADarkenedPicture)
{
    ALLEGRO_BITMAP* picture = al_load_bitmap(PLAY_PICTURE_FILE);
    ASSERT_NE(picture, nullptr);
    for (const ColumnCase& column : COLUMNS) {
        compose(column.geometry);
        for (const PanelEdges& panel : column.panels) {
            SCOPED_TRACE("variant " + std::to_string(column.geometry.variant) + " panel at " +
                         std::to_string(panel.top));
            const int middle_y = (panel.top + panel.bottom) / 2;
            const int middle_x = (column.left + column.right) / 2;
            expect_frame_across("left", column.left, [&](int x) { return composed(x, middle_y); });
            expect_frame_across("right", column.right, [&](int x) { return composed(x, middle_y); });
            expect_frame_across("top", panel.top, [&](int y) { return composed(middle_x, y); });
            expect_frame_across("bottom", panel.bottom, [&](int y) { return composed(middle_x, y); });

            // Dark grey at alpha 170 over the picture: 30 + 85/255 of it.
            const Pixel base = bitmap_pixel(picture, column.left + 6, middle_y);
            const Pixel fill = composed(column.left + 6, middle_y);
            EXPECT_NEAR(fill.r, 30 + base.r / 3, 1);
            EXPECT_NEAR(fill.g, 30 + base.g / 3, 1);
            EXPECT_NEAR(fill.b, 30 + base.b / 3, 1);
        }
    }
    al_destroy_bitmap(picture);
}

TEST_F(Background, TheClassicBoardIsFramedInBlackAroundTheBackdrop)
{
    compose(CLASSIC_GEOMETRY);
    // The 11-pixel line is centred on the board's edge; the backdrop, drawn
    // after it, hides its inner half.
    for (const auto& [x, y] : {std::pair{180, 350}, {184, 350}, {1004, 350}, {1008, 350}, {600, 15}, {600, 19},
                               {600, 683}, {600, 687}})
        EXPECT_EQ(composed(x, y), FRAME_BLACK) << "at " << x << ", " << y;
    EXPECT_EQ(composed(185, 20), SHOWN_PART);
    EXPECT_EQ(composed(1003, 682), SHOWN_PART);
}

TEST_F(Background, OnlyTheBackdropsTopLeftPartIsStretchedOverTheWholeBoard)
{
    for (const VariantGeometry& geometry : {CLASSIC_GEOMETRY, LABYRINTH_GEOMETRY}) {
        compose(geometry);
        const int right = board_x + BOARD_COLS * cell_size - 1;
        const int bottom = board_y + BOARD_ROWS * cell_size - 1;
        int wrong = 0;
        for (int x = board_x; x <= right; x += 3)
            for (int y = board_y; y <= bottom; y += 3)
                wrong += composed(x, y) != SHOWN_PART && Board[column_of_x(x)][row_of_y(y)] != CELL_WALL;
        EXPECT_EQ(wrong, 0) << "variant " << geometry.variant;
        EXPECT_EQ(composed(right, bottom), SHOWN_PART);
        EXPECT_NE(composed(board_x - 1, board_y + 300), SHOWN_PART);
        EXPECT_NE(composed(right + 1, board_y + 300), SHOWN_PART);
    }
}

TEST_F(Background, TheLabyrinthPaintsTheLevelsWallsAndNothingElse)
{
    compose(LABYRINTH_GEOMETRY);
    const SpriteRect wall = sprite_rect(SPR_WALL);
    const int probe_x = wall.x + wall.width / 2;
    const int probe_y = wall.y + wall.height / 2;
    unsigned char alpha = 0, r, g, b;
    al_unmap_rgba(al_get_pixel(sprites, probe_x, probe_y), &r, &g, &b, &alpha);
    ASSERT_EQ(alpha, 255) << "the probe needs an opaque pixel of the wall tile";
    const Pixel wall_pixel = bitmap_pixel(sprites, probe_x, probe_y);

    int walls = 0, items = 0;
    for (int col = 0; col < BOARD_COLS; ++col) {
        for (int row = 0; row < BOARD_ROWS; ++row) {
            const Pixel centre = composed(cell_left(col) + 20, cell_top(row) + 20);
            const bool is_wall = Board[col][row] == CELL_WALL;
            walls += is_wall;
            items += Board[col][row] == CELL_ITEM || Board[col][row] == CELL_FOOD;
            // Items and food are drawn by every frame, not composed.
            EXPECT_EQ(centre, is_wall ? wall_pixel : SHOWN_PART) << "cell " << col << ", " << row;
        }
    }
    EXPECT_GT(walls, 0) << "level 1 has walls";
    EXPECT_GT(items, 0) << "level 1 has items";
}

TEST_F(Background, TheLevelCountFillsTheGapInItsLine)
{
    compose(LABYRINTH_GEOMETRY);
    const Pixel yellow = {226, 226, 106};
    int yellow_pixels = 0;
    for (int x = 45; x <= 70; ++x)
        for (int y = 588; y < 610; ++y)
            yellow_pixels += composed(x, y) == yellow;
    EXPECT_GT(yellow_pixels, 5);
}

int count_cells(int code)
{
    int count = 0;
    for (const auto& column : Board)
        for (int cell : column)
            count += cell == code;
    return count;
}

TEST_F(Background, ComposingEmptiesTheClassicBoardAndReloadsTheLevel)
{
    for (auto& column : Board)
        for (int& cell : column)
            cell = CELL_BODY;
    compose(CLASSIC_GEOMETRY);
    EXPECT_EQ(count_cells(CELL_EMPTY), BOARD_CELLS);

    compose(LABYRINTH_GEOMETRY);
    int level_one[BOARD_COLS][BOARD_ROWS];
    std::memcpy(level_one, Board, sizeof Board);
    ASSERT_GT(count_cells(CELL_ITEM), 0);
    // A play in progress: items collected, body marked, a cell emptied.
    for (auto& column : Board)
        for (int& cell : column)
            cell = cell == CELL_ITEM ? CELL_EMPTY : cell == CELL_EMPTY ? CELL_BODY : cell;
    compose(LABYRINTH_GEOMETRY);
    EXPECT_EQ(std::memcmp(level_one, Board, sizeof Board), 0) << "the level is back as the file has it";
}

// AddressSanitizer keeps a heap of its own, which mallinfo2 does not see.
#if defined(__SANITIZE_ADDRESS__)
#define HEAP_OF_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HEAP_OF_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef HEAP_OF_ADDRESS_SANITIZER
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

long heap_in_use()
{
#ifdef HEAP_OF_ADDRESS_SANITIZER
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>(info.uordblks + info.hblkhd);
#endif
}

TEST_F(Background, ComposingAgainReleasesThePreviousPicture)
{
    compose(LABYRINTH_GEOMETRY);  // the font's glyph caches fill here
    const long before = heap_in_use();
    constexpr int COMPOSITIONS = 4;
    for (int i = 0; i < COMPOSITIONS; ++i)
        compose(LABYRINTH_GEOMETRY);
    const long picture_bytes = 4L * al_get_bitmap_width(screen_background) * al_get_bitmap_height(screen_background);
    EXPECT_LT(heap_in_use() - before, picture_bytes) << "one picture alive, not " << COMPOSITIONS + 1;
}

TEST_F(Background, AMissingPlayPictureIsReplacedByBlack)
{
    remove_media_file("tpp.jpg");
    for (int attempt = 0; attempt < 2; ++attempt) {
        compose(CLASSIC_GEOMETRY);
        EXPECT_EQ(al_get_bitmap_width(screen_background), 1024);
        EXPECT_EQ(al_get_bitmap_height(screen_background), 700);
        EXPECT_EQ(composed(5, 5), FRAME_BLACK);
        EXPECT_EQ(composed(1015, 695), FRAME_BLACK);
        EXPECT_EQ(composed(20 - 3, 500), FRAME_GREEN) << "the rest is composed as usual";
        EXPECT_EQ(composed(600, 350), SHOWN_PART);
    }
}

}  // namespace
