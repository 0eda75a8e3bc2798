// The desktop icon: the logo's emblem at the sizes menus and docks ask for, in icons/ beside
// the game's files. The game never opens them; installing puts them in the icon theme.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "media.hpp"
#include "sprites.hpp"

namespace media {
namespace {

constexpr int kIconSizes[] = {32, 48, 64};

// Each pixel of the small picture is the area-weighted mean of the source pixels under it,
// taken premultiplied so that the transparent corners do not darken the badge's rim.
Canvas shrink(const Canvas& source, int size) {
    const float scale = static_cast<float>(source.width()) / static_cast<float>(size);
    Canvas small(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float left = static_cast<float>(x) * scale;
            const float top = static_cast<float>(y) * scale;
            float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
            for (int sy = static_cast<int>(top); sy < static_cast<int>(std::ceil(top + scale)); ++sy) {
                const float h = std::min(top + scale, sy + 1.0f) - std::max(top, static_cast<float>(sy));
                for (int sx = static_cast<int>(left); sx < static_cast<int>(std::ceil(left + scale)); ++sx) {
                    const float w = std::min(left + scale, sx + 1.0f) - std::max(left, static_cast<float>(sx));
                    const Colour c = source.pixel(std::min(sx, source.width() - 1), std::min(sy, source.height() - 1));
                    const float weight = w * h * c.a;
                    r += c.r * weight;
                    g += c.g * weight;
                    b += c.b * weight;
                    a += weight;
                }
            }
            if (a > 0.0f) small.set(x, y, {r / a, g / a, b / a, a / (scale * scale)});
        }
    }
    return small;
}

}  // namespace

void write_icons(const std::string& media_dir) {
    const Canvas emblem = paint_emblem();
    if (emblem.pixel(emblem.width() / 2, emblem.height() / 2).a < 1.0f) {
        throw std::runtime_error("icon: the emblem has no opaque centre");
    }
    const std::string icons_dir = media_dir + "/icons";
    std::filesystem::create_directories(icons_dir);
    for (const int size : kIconSizes) {
        shrink(emblem, size).save(icons_dir + "/glidora-" + std::to_string(size) + ".png");
    }
}

}  // namespace media
