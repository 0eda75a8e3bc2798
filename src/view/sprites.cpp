#include "view/sprites.hpp"

#include "host/picture_presenter.hpp"
#include "view/assets.hpp"
#include "world/board.hpp"

SpriteRect sprite_rect(SpriteName name, int row)
{
    const SpriteLayout& layout = SPRITE_TABLE[name];
    SpriteRect rect = layout.base;
    // The banner of outcome 2 starts at y 170 + 50 * 2 = 270; a pitch of 0 ignores the row.
    rect.y += layout.row_pitch * row;
    if (layout.sizing != SIZE_FIXED)
        rect.width = rect.height = cell_size;
    // The classic body at 39 starts a pixel up and left of the labyrinth's.
    if (layout.sizing == CORNER_AND_SIZE_FROM_CELL)
        rect.x = rect.y = cell_size;
    return rect;
}

SpriteRect cell_sized(SpriteName name)
{
    SpriteRect picture = sprite_rect(name);
    // Overrides even a fixed size: at cell size 39 the 40-pixel life icon loses its last row and
    // column.
    picture.width = picture.height = cell_size;
    return picture;
}

void draw_sprite(SpriteRect source, int x, int y)
{
    if (drawing_unseen())
        return;
    al_draw_bitmap_region(sprites, source.x, source.y, source.width, source.height, x, y, 0);
}

void draw_sprite_scaled(SpriteRect source, int x, int y, int width, int height)
{
    draw_sheet_scaled(sprites, source, x, y, width, height);
}

void draw_sheet_scaled(ALLEGRO_BITMAP* sheet, SpriteRect source, int x, int y, int width, int height)
{
    if (drawing_unseen())
        return;
    al_draw_scaled_bitmap(sheet, source.x, source.y, source.width, source.height, x, y, width, height, 0);
}

void draw_sprite_tinted_scaled(SpriteRect source, ALLEGRO_COLOR tint, int x, int y, int width, int height)
{
    if (drawing_unseen())
        return;
    // The tint multiplies each source pixel before blending, so white leaves the picture
    // unchanged.
    al_draw_tinted_scaled_bitmap(sprites, tint, source.x, source.y, source.width, source.height, x, y, width,
                                 height, 0);
}
