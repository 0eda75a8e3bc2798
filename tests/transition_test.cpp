#include <gtest/gtest.h>

#include <vector>

#include "harness/headless.hpp"
#include "harness/scripted_host.hpp"
#include "helpers/frames.hpp"
#include "view/assets.hpp"
#include "view/sprites.hpp"
#include "world/board.hpp"

namespace {

using namespace snake;

Pixel cell_centre(int cell)
{
    const int col = cell % BOARD_COLS;
    const int row = cell / BOARD_COLS;
    return screen_pixel(cell_left(col) + cell_size / 2, cell_top(row) + cell_size / 2);
}

TEST(Transition, FillsTheBoardRowByRowOneTileAFlip)
{
    HeadlessPlay game;
    start_labyrinth_on(game);
    ASSERT_TRUE(frame(game));
    // What each cell shows before the fill, and beside the board.
    std::vector<Pixel> before;
    for (int cell = 0; cell < BOARD_CELLS; ++cell)
        before.push_back(cell_centre(cell));
    const Pixel beside = screen_pixel(board_x - 1, board_y);
    const SpriteRect wall = sprite_rect(SPR_WALL);
    const Pixel tile = bitmap_pixel(sprites, wall.x + wall.width / 2, wall.y + wall.height / 2);

    // At its k-th flip, cells 0 to k (row-major) are tiled and k + 1 is as
    // it was.
    int out_of_order = 0;
    double first_flip = 0.0;
    const long flips_before = host.flips;
    host.on_flip = [&] {
        const int shown = static_cast<int>(host.flips - flips_before) - 1;
        if (shown == 0)
            first_flip = host.now;
        out_of_order += cell_centre(shown) != tile;
        if (shown + 1 < BOARD_CELLS)
            out_of_order += cell_centre(shown + 1) != before[static_cast<std::size_t>(shown + 1)];
    };
    fill_board(game);
    host.on_flip = nullptr;

    EXPECT_EQ(out_of_order, 0);
    EXPECT_EQ(host.flips - flips_before, BOARD_CELLS);
    EXPECT_NEAR(host.now - first_flip, (BOARD_CELLS - 1) / 60.0, 1e-6) << "a refresh a tile";
    for (int cell = 0; cell < BOARD_CELLS; ++cell)
        EXPECT_EQ(cell_centre(cell), tile) << "cell " << cell;
    EXPECT_EQ(screen_pixel(board_x - 1, board_y), beside) << "nothing outside the board";
}

}  // namespace
