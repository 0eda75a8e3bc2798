#pragma once
// Single-channel coverage images: rendered lettering and the outlines and shadows made from it.

#include <vector>

#include "canvas.hpp"

namespace media {

class Mask {
public:
    Mask(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    float at(int x, int y) const;  // zero outside
    void set(int x, int y, float value);

private:
    int width_;
    int height_;
    std::vector<float> values_;
};

// Grows the covered area by `radius` pixels, keeping anti-aliased edges.
Mask dilate(const Mask& mask, float radius);

// Approximately Gaussian blur (three box passes) of the given radius.
Mask blur(const Mask& mask, int radius);

// Composites the mask with its top left at `origin` on the canvas, coloured by `paint`
// (which receives canvas coordinates).
void stamp(Canvas& canvas, const Mask& mask, Vec2 origin, const Paint& paint);

}  // namespace media
