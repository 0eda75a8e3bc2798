#pragma once

// A line of text found by its pixels: what anything but black covers
// between two rows of a picture.

#include <allegro5/allegro.h>

#include <algorithm>

#include "harness/headless.hpp"

namespace snake {

struct TextBand {
    int left = 1 << 30, right = -1;
    int top = 1 << 30, bottom = -1;
    int brightest = 0;  // the highest channel of any pixel
    bool grey = true;   // every pixel drawn has r == g == b
};

// Rows from `top` up to but not including `bottom`, the whole width.
inline TextBand text_band(ALLEGRO_BITMAP* picture, int top, int bottom)
{
    TextBand band;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < al_get_bitmap_width(picture); ++x) {
            const Pixel p = bitmap_pixel(picture, x, y);
            if (p.r + p.g + p.b == 0)
                continue;
            band.left = std::min(band.left, x);
            band.right = std::max(band.right, x);
            band.top = std::min(band.top, y);
            band.bottom = std::max(band.bottom, y);
            band.brightest = std::max({band.brightest, p.r, p.g, p.b});
            band.grey = band.grey && p.r == p.g && p.g == p.b;
        }
    return band;
}

}  // namespace snake
