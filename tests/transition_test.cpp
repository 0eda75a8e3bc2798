/*
 * Runs the board fill on the scripted host and reads pixels back at each flip. The screen starts
 * in a marker colour, so a cell whose centre still shows it counts as untiled; the flip hook
 * tallies mismatches, and the expectations follow once the transition returns.
 */
#include <gtest/gtest.h>

#include "harness/headless.hpp"
#include "harness/scripted_host.hpp"
#include "view/assets.hpp"
#include "view/sprites.hpp"
#include "view/transition.hpp"
#include "world/board.hpp"

namespace {

// Works as a marker only while the wall tile's centre pixel has another colour.
const Pixel UNTOUCHED = {255, 0, 255};

Pixel cell_centre(int cell)
{
    const int col = cell % BOARD_COLS;
    const int row = cell / BOARD_COLS;
    return screen_pixel(cell_left(col) + cell_size / 2, cell_top(row) + cell_size / 2);
}

TEST(Transition, FillsTheBoardRowByRowOneTileAFlip)
{
    select_variant(LABYRINTH_GEOMETRY);
    reset_host();
    al_set_target_bitmap(screen_target);
    al_clear_to_color(al_map_rgb(UNTOUCHED.r, UNTOUCHED.g, UNTOUCHED.b));

    // At its k-th flip, cells 0 to k (row-major) are tiled and k + 1 is not.
    int out_of_order = 0;
    double first_flip = 0.0;
    host.on_flip = [&] {
        if (host.flips == 1)
            first_flip = host.now;
        // The count is already 1 in the first call, so flip 1 checks cell 0.
        const int shown = static_cast<int>(host.flips) - 1;
        out_of_order += cell_centre(shown) == UNTOUCHED;
        if (shown + 1 < BOARD_CELLS)
            out_of_order += cell_centre(shown + 1) != UNTOUCHED;
    };
    run_board_fill_transition();
    // The hook holds references to this test's locals and must not outlive them.
    host.on_flip = nullptr;

    EXPECT_EQ(out_of_order, 0);
    EXPECT_EQ(host.flips, BOARD_CELLS);
    // N flips have N - 1 intervals between them.
    EXPECT_NEAR(host.now - first_flip, (BOARD_CELLS - 1) / 60.0, 1e-6) << "a refresh a tile";

    const SpriteRect wall = sprite_rect(SPR_WALL);
    const Pixel tile = bitmap_pixel(sprites, wall.x + wall.width / 2, wall.y + wall.height / 2);
    for (int cell = 0; cell < BOARD_CELLS; ++cell)
        EXPECT_EQ(cell_centre(cell), tile) << "cell " << cell;
    EXPECT_EQ(screen_pixel(board_x - 1, board_y), UNTOUCHED) << "nothing outside the board";
}

}  // namespace
