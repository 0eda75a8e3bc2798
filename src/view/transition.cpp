#include "view/transition.hpp"

#include "host/frame_pacing.hpp"
#include "host/session_signals.hpp"
#include "view/sprites.hpp"
#include "world/board.hpp"

constexpr double STEP_REST = 0.001;

// Row by row from the top-left cell, each tile shown by its own flip. It
// polls no key, so an ending session cuts it short itself.
void run_board_fill_transition()
{
    const SpriteRect tile = sprite_rect(SPR_WALL);
    for (int row = 0; row < BOARD_ROWS; ++row) {
        for (int col = 0; col < BOARD_COLS; ++col) {
            if (session_ending())
                return;
            draw_sprite_scaled(tile, cell_left(col), cell_top(row), cell_size, cell_size);
            step_rest(STEP_REST);
            show_frame();
        }
    }
}
