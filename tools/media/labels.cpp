// The pause panel and the five outcome banners: glossy plates carrying lettering in the
// language in use.

#include <string>

#include "host/translation.hpp"
#include "lettering.hpp"
#include "palette.hpp"
#include "sprites.hpp"

namespace media {
namespace {

// Rows left free above and below a banner's plate. With the further 2.5 pixels in
// paint_outcome_banner, the plate of a banner 40 pixels high runs from 4.5 to 35.5.
constexpr int kSharedRows = 2;
const Colour kPanelEdge = hex(0x6FD3A8, 0.8f);
const Colour kLightText = hex(0xE8F6EE);
const Colour kHintText = hex(0xA9CDBE);

// What differs between the four banners. `edge` is used twice: for the rim of the plate and for
// the outline of the letters.
struct BannerLook {
    std::string words;
    Colour plate_top;
    Colour plate_bottom;
    Colour edge;
    Colour face_top;
    Colour face_bottom;
};

// The words shrink to fit their plate, so a longer translation is drawn smaller.
BannerLook banner_look(Outcome outcome) {
    switch (outcome) {
        case Outcome::level_cleared:
            return {translate("POZIOM UKOŃCZONY!"), hex(0x62D64C), hex(0x1C8236), hex(0x0B3A16), hex(0xFFF3B0), kGold};
        case Outcome::crash:
            return {translate("KRAKSA!"), hex(0xFF6A4E), hex(0xB81A22), hex(0x4A060C), hex(0xFFFFFF), hex(0xFFE0D0)};
        case Outcome::time_up:
            return {translate("KONIEC CZASU!"), hex(0xFFB445), hex(0xD8620C), hex(0x542004), hex(0xFFFFFF),
                    hex(0xFFF0C8)};
        case Outcome::game_over:
            return {translate("KONIEC GRY"), hex(0x9A5ADC), hex(0x4A1C82), hex(0x1E0838), hex(0xFFFFFF), hex(0xE8D8FF)};
        case Outcome::victory:
            // TRANSLATORS: the banner of a game won, the last level of a set cleared.
            return {translate("ZWYCIĘSTWO!"), hex(0xFFD65A), hex(0xC07A10), hex(0x4A2A04), hex(0xFFFFFF), hex(0xFFF1C0)};
    }
    return {};
}

// Paints back to front: rim, lit body, sheen. The plate's distance is negative inside, so
// subtracting 1.5 grows the shape and leaves a rim of that width showing round the body.
// `bottom_y` must differ from `top_y`, because both gradients divide by a span taken from them.
void draw_plate(Canvas& c, const Sdf& plate, Colour top, Colour bottom, Colour edge, float bevel, float gloss_alpha,
                float top_y, float bottom_y) {
    fill(
        c, [&](Vec2 p) { return plate(p) - 1.5f; }, edge);
    fill_lit(
        c, plate, [=](Vec2 p) { return mix(top, bottom, clamp01((p.y - top_y) / (bottom_y - top_y))); }, bevel, 0.35f);
    // A glassy sheen over the upper half.
    const float middle = (top_y + bottom_y) * 0.5f;
    // Adding 3 pulls the sheen in from the plate's border, and the intersection cuts it off at the
    // middle. Its alpha falls from `gloss_alpha` at the top to zero at the middle, so no seam
    // shows there; at 0.12 it is 0.06 halfway down.
    fill(
        c, [&](Vec2 p) { return sd_intersect(plate(p) + 3.0f, p.y - middle); },
        [=](Vec2 p) { return hex(0xFFFFFF, gloss_alpha * (1.0f - clamp01((p.y - top_y) / (middle - top_y)))); });
}

}  // namespace

Canvas paint_pause_panel(int width, int height) {
    Canvas c(width, height);
    const Vec2 centre = {static_cast<float>(width) / 2.0f, static_cast<float>(height) / 2.0f};
    // The 2.5 pixels kept free on each side hold the 1.5 pixel rim and one more for its soft
    // border.
    const Vec2 half = {centre.x - 2.5f, centre.y - 2.5f};
    const Sdf plate = [=](Vec2 p) { return sd_round_box(p, centre, half, 12.0f); };
    draw_plate(c, plate, hex(0x1A4A44, 0.95f), hex(0x0A2222, 0.95f), kPanelEdge, 6.0f, 0.12f, 2.5f,
               static_cast<float>(height) - 2.5f);

    const std::string title = translate("PAUZA");
    const int title_size = fit_text_size(kSansBold, title, 60, static_cast<float>(width) - 40.0f, 25.0f);
    // The title's height, like the hint's below, is a fixed 26 pixels from the top, so neither
    // line moves when the panel's height changes.
    draw_lettering(c, render_text(kSansBold, title_size, title, 6), {centre.x, 26.0f},
                   {kLightText, hex(0xA8F0C8), hex(0x05201A), 2.0f, hex(0x000000, 0.5f), {1.0f, 1.5f}, 2});

    // TRANSLATORS: under the pause's title: the keys that end the pause.
    const std::string hint = translate("Enter lub strzałka – graj dalej");
    const int hint_size = fit_text_size(kSansRegular, hint, 16, static_cast<float>(width) - 30.0f, 10.5f);
    // Equal face colours give a flat face, and zero outline width makes draw_lettering skip the
    // outline, so its empty colour is never drawn. Zero blur keeps the shadow sharp under such
    // small letters.
    draw_lettering(c, render_text(kSansRegular, hint_size, hint, 3), {centre.x, 55.5f},
                   {kHintText, kHintText, Colour{}, 0.0f, hex(0x000000, 0.6f), {0.0f, 1.0f}, 0});
    return c;
}

namespace {

bool shared_rows_clear(const Canvas& c) {
    for (int y : {0, 1, c.height() - 2, c.height() - 1}) {
        for (int x = 0; x < c.width(); ++x) {
            if (c.pixel(x, y).a >= 0.5f / 255.0f) return false;
        }
    }
    return true;
}

Canvas paint_banner_at_size(const BannerLook& look, int width, int height, int size) {
    Canvas c(width, height);
    const float top = kSharedRows + 2.5f;
    const float bottom = static_cast<float>(height - kSharedRows) - 2.5f;
    const Vec2 centre = {static_cast<float>(width) / 2.0f, (top + bottom) / 2.0f};
    const Vec2 half = {centre.x - 3.0f, (bottom - top) / 2.0f};
    const Sdf plate = [=](Vec2 p) { return sd_round_box(p, centre, half, half.y); };
    draw_plate(c, plate, look.plate_top, look.plate_bottom, look.edge, 10.0f, 0.35f, top, bottom);
    draw_lettering(c, render_text(kSansBold, size, look.words, 6), centre + Vec2{0.0f, 0.5f},
                   {look.face_top, look.face_bottom, look.edge, 2.5f, hex(0x000000, 0.45f), {1.0f, 2.0f}, 2});
    return c;
}

}  // namespace

// Words that reach far below the line (the ogonek of a Ę) are drawn a size
// smaller until their outline and shadow keep off the rows a neighbouring
// banner shares.
Canvas paint_outcome_banner(Outcome outcome, int width, int height) {
    const BannerLook look = banner_look(outcome);
    int size = fit_text_size(kSansBold, look.words, 60, static_cast<float>(width) - 50.0f, 25.0f);
    Canvas c = paint_banner_at_size(look, width, height, size);
    while (!shared_rows_clear(c) && size > 12) c = paint_banner_at_size(look, width, height, --size);
    return c;
}

}  // namespace media
