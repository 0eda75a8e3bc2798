#pragma once
// Styled display lettering: gradient face, outline and drop shadow.

#include "text.hpp"

namespace media {

struct LetteringStyle {
    Colour face_top;
    Colour face_bottom;
    Colour outline;
    float outline_width = 0.0f;
    Colour shadow;
    Vec2 shadow_offset;
    int shadow_blur = 0;
};

// Places the text with the middle of its capitals at `centre`.
void draw_lettering(Canvas& canvas, const RenderedText& text, Vec2 centre, const LetteringStyle& style);

}  // namespace media
