/*
 * Holds one coverage value per pixel and builds new masks from old ones, leaving the source
 * untouched. dilate and blur read through at, whose zero result outside the bounds lets their
 * windows run past the border, and return a mask of the same size, so growth or blur beyond the
 * border is cut off. stamp is the last step, turning coverage into blended canvas pixels.
 */
#include "mask.hpp"

#include <algorithm>
#include <cmath>

namespace media {

Mask::Mask(int width, int height)
    : width_(width), height_(height), values_(static_cast<std::size_t>(width) * height, 0.0f) {}

float Mask::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0.0f;
    return values_[static_cast<std::size_t>(y) * width_ + x];
}

// Unlike at, this has no bounds check, so x and y must already lie inside the mask.
void Mask::set(int x, int y, float value) { values_[static_cast<std::size_t>(y) * width_ + x] = value; }

Mask dilate(const Mask& mask, float radius) {
    // Coverage reaches zero half a pixel beyond the radius, so this window holds every pixel that
    // can contribute. For radius 2, a full source pixel gives 1 at distance 1, 0.5 at distance 2
    // and nothing from 2.5 on.
    const int reach = static_cast<int>(std::ceil(radius + 1.0f));
    Mask out(mask.width(), mask.height());
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            float best = 0.0f;
            for (int dy = -reach; dy <= reach && best < 1.0f; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const float source = mask.at(x + dx, y + dy);
                    // The falloff is at most 1, so a source no stronger than the best so far
                    // cannot improve it.
                    if (source <= best) continue;
                    const float falloff = coverage(std::sqrt(static_cast<float>(dx * dx + dy * dy)) - radius);
                    best = std::max(best, source * falloff);
                }
            }
            out.set(x, y, best);
        }
    }
    return out;
}

namespace {

Mask box_blur(const Mask& mask, int radius, bool horizontal) {
    Mask out(mask.width(), mask.height());
    // The divisor stays the full window width even where the window hangs over the border, so
    // coverage fades towards the mask's edges.
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            float sum = 0.0f;
            for (int k = -radius; k <= radius; ++k) sum += horizontal ? mask.at(x + k, y) : mask.at(x, y + k);
            out.set(x, y, sum * scale);
        }
    }
    return out;
}

}  // namespace

Mask blur(const Mask& mask, int radius) {
    Mask out = mask;
    // Three passes widen each other, so each uses half the radius: 6 gives passes of radius 3 that
    // together reach 9 pixels. The minimum of 1 means that a radius of 0 still blurs.
    const int pass_radius = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        out = box_blur(out, pass_radius, true);
        out = box_blur(out, pass_radius, false);
    }
    return out;
}

void stamp(Canvas& canvas, const Mask& mask, Vec2 origin, const Paint& paint) {
    const int ox = static_cast<int>(std::lround(origin.x));
    const int oy = static_cast<int>(std::lround(origin.y));
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            const float amount = mask.at(x, y);
            if (amount <= 0.0f) continue;
            const int cx = ox + x;
            const int cy = oy + y;
            // The paint is sampled at the pixel's centre, hence the added half.
            canvas.blend(cx, cy, paint({static_cast<float>(cx) + 0.5f, static_cast<float>(cy) + 0.5f}), amount);
        }
    }
}

}  // namespace media
