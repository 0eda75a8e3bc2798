#pragma once

#include <allegro5/allegro.h>

// Where each picture lies on the sprite sheet.

struct SpriteRect {
    int x;
    int y;
    int width;
    int height;
};

enum SpriteName : int {
    SPR_HEAD = 0,
    SPR_BODY = 1,
    SPR_ITEM = 2,
    SPR_FOOD = 3,
    SPR_WALL = 4,
    SPR_SHADE = 5,
    SPR_LIFE = 6,
    SPR_LIFE_BURST = 7,
    SPR_BANNER = 8,
    SPR_PAUSE = 9,
    SPR_LOGO = 10,
    SPRITE_COUNT = 11,
};

// How a table row turns into a rectangle: pictures that come in rows step
// down by row_pitch per row, and some rectangles take the cell size of the
// variant as their corner or their sides.
enum SpriteSizing : int {
    SIZE_FIXED = 0,
    SIZE_FROM_CELL = 1,
    CORNER_AND_SIZE_FROM_CELL = 2,
};

struct SpriteLayout {
    SpriteRect base;
    int row_pitch;
    SpriteSizing sizing;
};

constexpr SpriteLayout SPRITE_TABLE[SPRITE_COUNT] = {
    /* SPR_HEAD       */ {{0, 40, 40, 40}, 40, SIZE_FIXED},  // row = heading
    /* SPR_BODY       */ {{0, 0, 0, 0}, 0, CORNER_AND_SIZE_FROM_CELL},
    /* SPR_ITEM       */ {{40, 0, 40, 40}, 0, SIZE_FIXED},
    /* SPR_FOOD       */ {{80, 0, 40, 40}, 0, SIZE_FIXED},
    /* SPR_WALL       */ {{120, 0, 40, 40}, 0, SIZE_FIXED},
    /* SPR_SHADE      */ {{80, 80, 0, 0}, 0, SIZE_FROM_CELL},
    /* SPR_LIFE       */ {{80, 40, 40, 40}, 0, SIZE_FIXED},
    /* SPR_LIFE_BURST */ {{160, 40, 40, 40}, 0, SIZE_FIXED},
    // 52 rows tall at a pitch of 50: neighbouring banners share two rows.
    /* SPR_BANNER     */ {{170, 170, 370, 52}, 50, SIZE_FIXED},  // row = outcome
    /* SPR_PAUSE      */ {{170, 145, 280, 75}, 0, SIZE_FIXED},
    /* SPR_LOGO       */ {{200, 0, 130, 112}, 0, SIZE_FIXED},
};

constexpr int SPRITE_SHEET_MIN_WIDTH = 540;
constexpr int SPRITE_SHEET_MIN_HEIGHT = 472;

SpriteRect sprite_rect(SpriteName name, int row = 0);
// The labyrinth's pictures are cut from the sheet at the cell size, which
// there is their own size.
SpriteRect cell_sized(SpriteName name);

// Onto the current target, flags 0, with the library's default
// premultiplied blending, on which every tinted effect relies.
void draw_sprite(SpriteRect source, int x, int y);
void draw_sprite_scaled(SpriteRect source, int x, int y, int width, int height);
// The same from another sheet.
void draw_sheet_scaled(ALLEGRO_BITMAP* sheet, SpriteRect source, int x, int y, int width, int height);
void draw_sprite_tinted_scaled(SpriteRect source, ALLEGRO_COLOR tint, int x, int y, int width, int height);
