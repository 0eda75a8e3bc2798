#pragma once

// Pixel probes on the headless screen: what a frame drew, where, and (under
// a CodedSheet) from which pixel of the sprite sheet.

#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>

#include "view/assets.hpp"
#include "view/item_layer.hpp"
#include "view/sprites.hpp"

namespace snake {

// A digest of the colours of a bitmap, as a screen shows them (alpha left
// out). Read in the bitmap's own format, which for the test's memory
// bitmaps keeps alpha in the top byte of each 32-bit pixel.
inline std::uint64_t digest_of(ALLEGRO_BITMAP* bitmap)
{
    const int format = al_get_bitmap_format(bitmap);
    EXPECT_TRUE(format == ALLEGRO_PIXEL_FORMAT_ARGB_8888 || format == ALLEGRO_PIXEL_FORMAT_ABGR_8888) << format;
    ALLEGRO_LOCKED_REGION* region = al_lock_bitmap(bitmap, format, ALLEGRO_LOCK_READONLY);
    const int width = al_get_bitmap_width(bitmap);
    const int height = al_get_bitmap_height(bitmap);
    std::uint64_t digest = 1469598103934665603ull;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(region->data) +
                                                                  y * region->pitch);
        for (int x = 0; x < width; ++x)
            digest = (digest ^ (row[x] & 0xFFFFFFu)) * 1099511628211ull;
    }
    al_unlock_bitmap(bitmap);
    return digest;
}

// Makes the composed background and the screen fully transparent, so that
// the next frame leaves on the screen only what that frame drew. The
// picture with the items on it was made from the old background.
inline void blank_screen()
{
    forget_item_layer();
    ALLEGRO_BITMAP* previous = al_get_target_bitmap();
    al_set_target_bitmap(screen_background);
    al_clear_to_color(al_map_rgba(0, 0, 0, 0));
    al_set_target_bitmap(screen_target);
    al_clear_to_color(al_map_rgba(0, 0, 0, 0));
    al_set_target_bitmap(previous);
}

// Inclusive pixel rectangle; `found` is false when nothing was drawn.
struct Box {
    bool found = false;
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
};

// The bounding box of every pixel of the screen inside the given rectangle
// that holds anything (alpha above 0).
inline Box drawn_box(int left, int top, int right, int bottom)
{
    Box box;
    ALLEGRO_LOCKED_REGION* region =
        al_lock_bitmap(screen_target, ALLEGRO_PIXEL_FORMAT_ABGR_8888_LE, ALLEGRO_LOCK_READONLY);
    for (int y = std::max(top, 0); y <= std::min(bottom, DISPLAY_HEIGHT - 1); ++y) {
        const auto* line = static_cast<const unsigned char*>(region->data) + y * region->pitch;
        for (int x = std::max(left, 0); x <= std::min(right, DISPLAY_WIDTH - 1); ++x) {
            if (line[4 * x + 3] == 0)
                continue;
            if (!box.found) {
                box = {true, x, y, x, y};
                continue;
            }
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x);
            box.bottom = std::max(box.bottom, y);
        }
    }
    al_unlock_bitmap(screen_target);
    return box;
}

inline bool operator==(const Box& a, const Box& b)
{
    return a.found == b.found && a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline std::ostream& operator<<(std::ostream& out, const Box& box)
{
    if (!box.found)
        return out << "(nothing drawn)";
    return out << "(" << box.left << ", " << box.top << ") to (" << box.right << ", " << box.bottom << ")";
}

// The box a drawing of width x height at (x, y) covers when every source
// pixel is opaque.
inline Box covering(int x, int y, int width, int height) { return {true, x, y, x + width - 1, y + height - 1}; }

struct SheetPoint {
    bool drawn = false;
    int x = 0;
    int y = 0;
};

// The sheet pixel that the screen shows at (x, y), under a CodedSheet.
inline SheetPoint sheet_point_at(int x, int y)
{
    unsigned char r, g, b, a;
    al_unmap_rgba(al_get_pixel(screen_target, x, y), &r, &g, &b, &a);
    if (a != 255)
        return {};
    return {true, r | ((b & 15) << 8), g | ((b >> 4) << 8)};
}

inline bool inside(const SheetPoint& point, const SpriteRect& rect)
{
    return point.drawn && point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y &&
           point.y < rect.y + rect.height;
}

// Draws with the given drawing call onto a blank screen.
template <typename Draw>
void draw_alone(Draw draw)
{
    al_set_target_bitmap(screen_target);
    al_clear_to_color(al_map_rgba(0, 0, 0, 0));
    draw();
}

}  // namespace snake
