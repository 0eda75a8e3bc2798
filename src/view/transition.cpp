#include "view/transition.hpp"

#include "view/sprites.hpp"
#include "world/board.hpp"

void draw_board_fill(int tiles)
{
    const SpriteRect tile = sprite_rect(SPR_WALL);
    // Held, the tiles reach the display as one batch, still in this order.
    al_hold_bitmap_drawing(true);
    for (int k = 0; k < tiles && k < BOARD_CELLS; ++k)
        draw_sprite_scaled(tile, cell_left(k % BOARD_COLS), cell_top(k / BOARD_COLS), cell_size, cell_size);
    al_hold_bitmap_drawing(false);
}
