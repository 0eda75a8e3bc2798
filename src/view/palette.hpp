#pragma once

#include <allegro5/allegro.h>

// Colours as numbers, so that tables of them can be constants, and the
// ones that screens share.
struct Rgb {
    unsigned char r, g, b;
};

inline ALLEGRO_COLOR colour_of(Rgb rgb) { return al_map_rgb(rgb.r, rgb.g, rgb.b); }

// The grey of the side column's texts and the yellow of the keys it names,
// which the editor's panel speaks in too.
constexpr Rgb TEXT_GREY = {166, 166, 166};
constexpr Rgb KEYS_YELLOW = {226, 226, 106};
