#pragma once
// Lettering rendered by FreeType (through Allegro's TTF add-on) into coverage masks.

#include <string>

#include "mask.hpp"

namespace media {

extern const char* const kSansRegular;
extern const char* const kSansBold;

struct RenderedText {
    Mask mask{0, 0};
    // In mask pixels: the ink's horizontal extent, the baseline and the top of a capital H,
    // so that callers centre on the letters' body, not on accents or descenders.
    float ink_left = 0.0f;
    float ink_right = 0.0f;
    float baseline = 0.0f;
    float cap_top = 0.0f;
};

// `padding` pixels of empty mask on every side leave room for outlines and shadows.
RenderedText render_text(const std::string& font_file, int pixel_size, const std::string& utf8, int padding);

// The largest size, up to `max_size`, at which the text's ink fits `max_width` pixels and
// its capitals fit `max_cap_height` pixels.
int fit_text_size(const std::string& font_file, const std::string& utf8, int max_size, float max_width,
                  float max_cap_height);

}  // namespace media
