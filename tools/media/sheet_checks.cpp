#include "sheet_checks.hpp"

#include <stdexcept>

namespace media {
namespace {

bool transparent(const Canvas& sheet, int x, int y) { return sheet.pixel(x, y).a < 0.5f / 255.0f; }

}  // namespace

void require(bool condition, const std::string& what) {
    if (!condition) throw std::runtime_error("sprite sheet: " + what);
}

void require_transparent_rect(const Canvas& sheet, Rect r, const std::string& what) {
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            require(transparent(sheet, x, y), what + " at (" + std::to_string(x) + "," + std::to_string(y) + ")");
        }
    }
}

void require_transparent_margin(const Canvas& sheet, Rect r, const std::string& name) {
    const std::string what = name + " must keep a transparent one-pixel margin";
    require_transparent_rect(sheet, {r.x, r.y, r.w, 1}, what);
    require_transparent_rect(sheet, {r.x, r.y + r.h - 1, r.w, 1}, what);
    require_transparent_rect(sheet, {r.x, r.y, 1, r.h}, what);
    require_transparent_rect(sheet, {r.x + r.w - 1, r.y, 1, r.h}, what);
}

void require_visible_art(const Canvas& sheet, Rect r, const std::string& name) {
    int painted = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) painted += sheet.pixel(x, y).a > 0.1f ? 1 : 0;
    }
    require(painted * 10 >= r.w * r.h, name + " is mostly empty");
}

void require_nothing_outside(const Canvas& sheet, const std::vector<Rect>& used) {
    for (int y = 0; y < sheet.height(); ++y) {
        for (int x = 0; x < sheet.width(); ++x) {
            bool inside = false;
            for (const Rect& r : used) inside = inside || (x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h);
            if (!inside) require(transparent(sheet, x, y), "paint outside every rectangle");
        }
    }
}

}  // namespace media
