#include <gtest/gtest.h>

#include <vector>

#include "harness/headless.hpp"
#include "helpers/scoped_swaps.hpp"
#include "view/assets.hpp"
#include "view/background.hpp"
#include "view/hud.hpp"
#include "view/item_layer.hpp"
#include "world/board.hpp"
#include "world/geometry.hpp"
#include "world/level_file.hpp"

namespace {

using namespace snake;

// Samples every second column and row, a quarter of the pixels.
std::vector<Pixel> whole_screen()
{
    std::vector<Pixel> pixels;
    for (int y = 0; y < DISPLAY_HEIGHT; y += 2)
        for (int x = 0; x < DISPLAY_WIDTH; x += 2)
            pixels.push_back(screen_pixel(x, y));
    return pixels;
}

// The start of a labyrinth frame: the background, then the items.
std::vector<Pixel> frame_start(bool layer_allowed)
{
    al_set_target_bitmap(screen_target);
    draw_play_background(layer_allowed, Board);
    draw_items(Board, count_cells(CELL_ITEM), count_cells(CELL_FOOD));
    return whole_screen();
}

// Reads the screen as it stands, so the frame in question must be drawn first.
Pixel cell_centre(int col, int row) { return screen_pixel(cell_left(col) + 20, cell_top(row) + 20); }

TEST(ItemLayer, TheLayerShowsExactlyWhatTheItemsDrawnOneByOneShowUntilOneIsTaken)
{
    select_variant(LABYRINTH_GEOMETRY);
    level = 1;
    set_up_board();
    compose_play_background(count_levels(), Board);
    int item_col = -1, item_row = -1, other_col = -1, other_row = -1;
    for (int col = 0; col < BOARD_COLS; ++col) {
        for (int row = 0; row < BOARD_ROWS; ++row) {
            if (Board[col][row] != CELL_ITEM)
                continue;
            (item_col < 0 ? item_col : other_col) = col;
            (item_row < 0 ? item_row : other_row) = row;
        }
    }
    ASSERT_GE(other_col, 0) << "the level needs two items";

    const std::vector<Pixel> one_by_one = frame_start(true);  // nothing kept yet
    {
        EmptySheet no_sprites;
        EXPECT_TRUE(frame_start(true) == one_by_one) << "the layer, pixel for pixel";
        EXPECT_FALSE(frame_start(false) == one_by_one) << "a frame composing anew never uses it";
    }

    Board[item_col][item_row] = CELL_EMPTY;
    const std::vector<Pixel> after_taking = frame_start(true);
    EXPECT_FALSE(after_taking == one_by_one);
    al_set_target_bitmap(screen_target);
    al_draw_bitmap(screen_background, 0, 0, 0);
    const Pixel bare = cell_centre(item_col, item_row);
    const Pixel bare_other = cell_centre(other_col, other_row);
    frame_start(true);
    EXPECT_EQ(cell_centre(item_col, item_row), bare) << "the taken item is gone";
    EXPECT_NE(cell_centre(other_col, other_row), bare_other) << "the other one is still there";
    {
        EmptySheet no_sprites;
        EXPECT_TRUE(frame_start(true) == after_taking) << "the layer was made anew";
    }

    set_up_board();
    compose_play_background(count_levels(), Board);
    EmptySheet no_sprites;
    frame_start(true);
    EXPECT_EQ(cell_centre(other_col, other_row), bare_other) << "a new composition forgets the layer";
}

}  // namespace
