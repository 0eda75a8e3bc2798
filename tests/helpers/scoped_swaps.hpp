#pragma once

// Globals of the game swapped for the length of a scope: a smaller screen,
// another sprite sheet, other fonts.

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>

#include <memory>

#include "view/assets.hpp"
#include "view/item_layer.hpp"

namespace snake {

// While one lives, `global` holds `value`; the old value comes back after.
template <typename T>
struct ScopedSwap {
    T& global;
    T saved;

    ScopedSwap(T& swapped, T value) : global(swapped), saved(swapped) { global = value; }
    ~ScopedSwap() { global = saved; }
    ScopedSwap(const ScopedSwap&) = delete;
    ScopedSwap& operator=(const ScopedSwap&) = delete;
};

struct BitmapDestroyer {
    void operator()(ALLEGRO_BITMAP* bitmap) const { al_destroy_bitmap(bitmap); }
};
using OwnedBitmap = std::unique_ptr<ALLEGRO_BITMAP, BitmapDestroyer>;

struct FontDestroyer {
    void operator()(ALLEGRO_FONT* font) const { al_destroy_font(font); }
};
using OwnedFont = std::unique_ptr<ALLEGRO_FONT, FontDestroyer>;

// While one lives, frames draw into a 1 x 1 bitmap: drawing a 1020 x 700
// frame in memory costs some 20 ms, and tests that run thousands of frames
// and look at no pixel need none of it. Allegro clips every drawing to the
// one pixel.
struct TinyScreen {
    OwnedBitmap tiny{al_create_bitmap(1, 1)};
    ScopedSwap<ALLEGRO_BITMAP*> screen{screen_target, tiny.get()};

    TinyScreen() { al_set_target_bitmap(screen_target); }
    ~TinyScreen() { al_set_target_bitmap(screen.saved); }
};

// A bitmap the size of the real sprite sheet, every pixel painted by
// `colour_at(x, y)`.
template <typename Colour>
OwnedBitmap sheet_painted(Colour colour_at)
{
    ALLEGRO_BITMAP* previous = al_get_target_bitmap();
    const int width = al_get_bitmap_width(sprites);
    const int height = al_get_bitmap_height(sprites);
    OwnedBitmap sheet(al_create_bitmap(width, height));
    al_set_target_bitmap(sheet.get());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            al_put_pixel(x, y, colour_at(x, y));
    al_set_target_bitmap(previous);
    return sheet;
}

// While one of these lives, `sprites` is a fully opaque sheet whose every
// pixel encodes its own position: red and green the low bytes of x and y,
// blue their high bits. A drawing then covers exactly its destination,
// and any screen pixel tells which sheet pixel it came from, whatever the
// real art looks like (sheet_point_at in pixels.hpp reads it back).
struct CodedSheet {
    OwnedBitmap coded = sheet_painted(
        [](int x, int y) { return al_map_rgba(x & 255, y & 255, (x >> 8) | ((y >> 8) << 4), 255); });
    ScopedSwap<ALLEGRO_BITMAP*> sheet{sprites, coded.get()};

    CodedSheet() { forget_item_layer(); }
    ~CodedSheet() { forget_item_layer(); }
};

// While one lives, the sprite sheet is fully transparent: only what was
// drawn before it can still show a sprite.
struct EmptySheet {
    OwnedBitmap empty = sheet_painted([](int, int) { return al_map_rgba(0, 0, 0, 0); });
    ScopedSwap<ALLEGRO_BITMAP*> sheet{sprites, empty.get()};
};

// While one lives, the three fonts are Allegro's small built-in bitmap
// font: a TrueType glyph costs over a microsecond to look up even when
// nothing of it is drawn, and the side column writes some thirty a frame.
struct BuiltinFonts {
    OwnedFont builtin{al_create_builtin_font()};
    ScopedSwap<ALLEGRO_FONT*> small{font_small, builtin.get()};
    ScopedSwap<ALLEGRO_FONT*> medium{font_medium, builtin.get()};
    ScopedSwap<ALLEGRO_FONT*> large{font_large, builtin.get()};
};

}  // namespace snake
