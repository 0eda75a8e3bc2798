/*
 * Draws rendered text onto a canvas in layers from back to front: shadow, outline, face. The
 * shadow is cast by the outlined shape, so it widens with the outline. The layers share one
 * origin, found from the ink's width and the height of the capitals, which keeps them in register.
 */
#include "lettering.hpp"

#include <cmath>

namespace media {

void draw_lettering(Canvas& canvas, const RenderedText& text, Vec2 centre, const LetteringStyle& style) {
    // Rounding puts the text on whole pixels; the shadow's offset may still be a fraction.
    const Vec2 origin = {std::round(centre.x - (text.ink_left + text.ink_right) * 0.5f),
                         std::round(centre.y - (text.cap_top + text.baseline) * 0.5f)};
    const Mask outline = style.outline_width > 0.0f ? dilate(text.mask, style.outline_width) : text.mask;
    if (style.shadow.a > 0.0f) {
        const Mask shadow = style.shadow_blur > 0 ? blur(outline, style.shadow_blur) : outline;
        stamp(canvas, shadow, origin + style.shadow_offset, [&](Vec2) { return style.shadow; });
    }
    if (style.outline_width > 0.0f) stamp(canvas, outline, origin, [&](Vec2) { return style.outline; });
    const float top = origin.y + text.cap_top;
    const float bottom = origin.y + text.baseline;
    // The gradient spans the capitals. Clamping gives accents above them the top colour and
    // descenders the bottom one.
    stamp(canvas, text.mask, origin,
          [&](Vec2 p) { return mix(style.face_top, style.face_bottom, clamp01((p.y - top) / (bottom - top))); });
}

}  // namespace media
