/*
 * Turns a line of text into a mask of glyph coverage by drawing it white on a transparent memory
 * bitmap and reading back the alpha. The same ink measurements drive both the drawing and the
 * search for a size that fits, so a size from fit_text_size can be passed to render_text with the
 * same font and text. Allegro and its font and TTF add-ons must be initialised before either is
 * called.
 */
#include "text.hpp"

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_ttf.h>

#include <memory>
#include <stdexcept>

namespace media {

// The extern declarations in text.hpp give these constants external linkage; without them a const
// pointer would be private to this file.
const char* const kSansRegular = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
const char* const kSansBold = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";

namespace {

struct FontDeleter {
    void operator()(ALLEGRO_FONT* f) const { al_destroy_font(f); }
};
struct BitmapDeleter {
    void operator()(ALLEGRO_BITMAP* b) const { al_destroy_bitmap(b); }
};
using FontPtr = std::unique_ptr<ALLEGRO_FONT, FontDeleter>;

// Memory bitmaps are requested before loading so that the glyphs need no display. The flag is
// Allegro's setting for new bitmaps and stays changed afterwards.
FontPtr load_font(const std::string& font_file, int pixel_size) {
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    FontPtr font(al_load_ttf_font(font_file.c_str(), pixel_size, 0));
    if (!font) throw std::runtime_error("cannot load font " + font_file);
    return font;
}

struct Box {
    int x, y, w, h;
};

// x and y are the ink's offset from the point where the text is drawn, not a position in a bitmap.
Box ink_box(ALLEGRO_FONT* font, const std::string& utf8) {
    Box b{};
    al_get_text_dimensions(font, utf8.c_str(), &b.x, &b.y, &b.w, &b.h);
    return b;
}

}  // namespace

RenderedText render_text(const std::string& font_file, int pixel_size, const std::string& utf8, int padding) {
    FontPtr font = load_font(font_file, pixel_size);
    const Box ink = ink_box(font.get(), utf8);
    const Box cap = ink_box(font.get(), "H");
    // Width follows the ink but height follows the font's line height, so different texts in one
    // font and size get equally tall masks.
    const int width = ink.w + 2 * padding;
    const int height = al_get_font_line_height(font.get()) + 2 * padding;

    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    al_set_new_bitmap_format(ALLEGRO_PIXEL_FORMAT_ABGR_8888_LE);
    std::unique_ptr<ALLEGRO_BITMAP, BitmapDeleter> target(al_create_bitmap(width, height));
    if (!target) throw std::runtime_error("cannot create a bitmap for lettering");
    ALLEGRO_BITMAP* previous = al_get_target_bitmap();
    al_set_target_bitmap(target.get());
    al_clear_to_color(al_map_rgba(0, 0, 0, 0));
    // Subtracting ink.x puts the first inked column exactly at `padding`: with padding 4 and ink.x
    // 2, drawing starts at 2 and the ink at 4.
    al_draw_text(font.get(), al_map_rgb(255, 255, 255), static_cast<float>(padding - ink.x),
                 static_cast<float>(padding), 0, utf8.c_str());
    // Put back before `target` is freed on return, so Allegro is not left drawing into a destroyed
    // bitmap.
    al_set_target_bitmap(previous);

    RenderedText text;
    text.mask = Mask(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float r, g, b, a;
            al_unmap_rgba_f(al_get_pixel(target.get(), x, y), &r, &g, &b, &a);
            text.mask.set(x, y, a);
        }
    }
    text.ink_left = static_cast<float>(padding);
    text.ink_right = static_cast<float>(padding + ink.w);
    text.baseline = static_cast<float>(padding + al_get_font_ascent(font.get()));
    text.cap_top = static_cast<float>(padding + cap.y);
    return text;
}

int fit_text_size(const std::string& font_file, const std::string& utf8, int max_size, float max_width,
                  float max_cap_height) {
    // Tries sizes downwards, so the first that fits is the largest. The smallest tried is 7; a
    // max_size of 6 or less throws at once. The font is reloaded for each size.
    for (int size = max_size; size > 6; --size) {
        FontPtr font = load_font(font_file, size);
        if (static_cast<float>(ink_box(font.get(), utf8).w) <= max_width &&
            static_cast<float>(ink_box(font.get(), "H").h) <= max_cap_height) {
            return size;
        }
    }
    throw std::runtime_error("text does not fit its box: " + utf8);
}

}  // namespace media
