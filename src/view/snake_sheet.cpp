#include "view/snake_sheet.hpp"

#include "world/board.hpp"

static int tile_left(int tile) { return SNAKE_SHEET.left + SNAKE_SHEET.tile * tile; }
static int row_top(int snake) { return SNAKE_SHEET.top + SNAKE_SHEET.tile * snake; }

// The classic's 39-pixel body starts a pixel up and left of the labyrinth's
// 40, as on the sprite sheet.
SpriteRect snake_body_rect(int snake)
{
    const int shift = SNAKE_SHEET.tile - cell_size;
    return {tile_left(SNAKE_SHEET.body_tile) - shift, row_top(snake) - shift, cell_size, cell_size};
}

SpriteRect snake_head_rect(int snake, int heading)
{
    return {tile_left(SNAKE_SHEET.first_head_tile + heading), row_top(snake), SNAKE_SHEET.tile, SNAKE_SHEET.tile};
}
