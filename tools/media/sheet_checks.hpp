#pragma once
// The rules the game's drawing depends on, checked on a sheet before it is written; each
// throws std::runtime_error naming the rule broken and where.

#include <string>
#include <vector>

#include "canvas.hpp"

namespace media {

struct Rect {
    int x, y, w, h;
};

void require(bool condition, const std::string& what);
void require_transparent_rect(const Canvas& sheet, Rect r, const std::string& what);
void require_transparent_margin(const Canvas& sheet, Rect r, const std::string& name);
void require_visible_art(const Canvas& sheet, Rect r, const std::string& name);
// Nothing is painted outside the rectangles a sheet's pictures were placed in.
void require_nothing_outside(const Canvas& sheet, const std::vector<Rect>& used);

}  // namespace media
