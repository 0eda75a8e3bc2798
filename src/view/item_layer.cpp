#include "view/item_layer.hpp"

#include "host/picture_presenter.hpp"
#include "view/assets.hpp"
#include "view/sprites.hpp"
#include "world/board.hpp"

static ALLEGRO_BITMAP* layer = nullptr;
static bool layer_matches_background = false;
// Which cells held an item or food when the layer was made.
static int layer_cells[BOARD_COLS][BOARD_ROWS];
static bool layer_shown = false;

static bool is_collectible(int code) { return code == CELL_ITEM || code == CELL_FOOD; }

// What the layer shows of a cell: its item or food, or nothing.
static int shown_in_layer(int code) { return is_collectible(code) ? code : CELL_EMPTY; }

static bool layer_holds(const BoardCells& board)
{
    if (!layer_matches_background)
        return false;
    for (int col = 0; col < BOARD_COLS; ++col) {
        for (int row = 0; row < BOARD_ROWS; ++row) {
            if (layer_cells[col][row] != shown_in_layer(board[col][row]))
                return false;
        }
    }
    return true;
}

// The background is opaque, so it is copied rather than blended: every
// pixel comes out the same, and the rasteriser need not read the picture
// beneath it, the largest single cost of a frame drawn in software.
void draw_play_background(bool items_may_be_included, const BoardCells& board)
{
    layer_shown = items_may_be_included && layer_holds(board);
    if (drawing_unseen())
        return;
    al_set_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_ZERO);
    al_draw_bitmap(layer_shown ? layer : screen_background, 0, 0, 0);
    al_set_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_INVERSE_ALPHA);
}

// Between the background and the items only a new composition changes the
// board, and it forgets the layer.
bool items_already_on_screen()
{
    const bool shown = layer_shown && layer_matches_background;
    layer_shown = false;
    return shown;
}

void draw_board_items(const BoardCells& board)
{
    const SpriteRect item = cell_sized(SPR_ITEM);
    const SpriteRect food = cell_sized(SPR_FOOD);
    // Held, the sprites reach the display as one batch instead of one call
    // each.
    al_hold_bitmap_drawing(true);
    for (int row = 0; row < BOARD_ROWS; ++row) {
        for (int col = 0; col < BOARD_COLS; ++col) {
            const int code = board[col][row];
            if (is_collectible(code))
                draw_sprite(code == CELL_FOOD ? food : item, cell_left(col), cell_top(row));
        }
    }
    al_hold_bitmap_drawing(false);
}

void keep_items_in_layer(const BoardCells& board)
{
    const int width = al_get_bitmap_width(screen_background);
    const int height = al_get_bitmap_height(screen_background);
    if (layer && (al_get_bitmap_width(layer) != width || al_get_bitmap_height(layer) != height))
        release_item_layer();
    if (!layer)
        layer = al_create_bitmap(width, height);
    if (!layer)
        return;
    ALLEGRO_BITMAP* const target = al_get_target_bitmap();
    al_set_target_bitmap(layer);
    al_draw_bitmap(screen_background, 0, 0, 0);
    draw_board_items(board);
    al_set_target_bitmap(target);
    for (int col = 0; col < BOARD_COLS; ++col)
        for (int row = 0; row < BOARD_ROWS; ++row)
            layer_cells[col][row] = shown_in_layer(board[col][row]);
    layer_matches_background = true;
}

void forget_item_layer() { layer_matches_background = false; }

void release_item_layer()
{
    if (layer)
        al_destroy_bitmap(layer);
    layer = nullptr;
    layer_matches_background = false;
}
