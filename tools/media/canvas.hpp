#pragma once
// RGBA drawing surface kept in premultiplied floats, so that layers compose exactly;
// saved with straight alpha because that is what PNG and JPEG hold.

#include <functional>
#include <string>
#include <vector>

#include "shapes.hpp"

namespace media {

// Straight (not premultiplied) colour, every channel 0..1.
struct Colour {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
};

Colour hex(unsigned rgb, float alpha = 1.0f);
Colour mix(Colour from, Colour to, float t);
Colour with_alpha(Colour c, float alpha);

using Sdf = std::function<float(Vec2)>;
using Paint = std::function<Colour(Vec2)>;

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Source-over of colour c covering `amount` of the pixel.
    void blend(int x, int y, Colour c, float amount);
    void set(int x, int y, Colour c);
    Colour pixel(int x, int y) const;
    void paste(const Canvas& source, int x, int y);

    // Writes a PNG (with alpha) or a JPEG, chosen by the file name's extension.
    void save(const std::string& path) const;

private:
    int width_;
    int height_;
    std::vector<float> premultiplied_;
};

void fill(Canvas& canvas, const Sdf& shape, const Paint& paint);
void fill(Canvas& canvas, const Sdf& shape, Colour colour);

// A blurred copy of the shape, for drop shadows and glows; `softness` in pixels.
void fill_soft(Canvas& canvas, const Sdf& shape, Colour colour, float softness);

// The shared look of every glossy sprite: the shape is lit as a rounded dome from the
// upper left, `bevel` pixels deep at its rim, with a specular spot of strength `gloss`.
void fill_lit(Canvas& canvas, const Sdf& shape, const Paint& base, float bevel, float gloss);

// Dome lighting for a single point, for shapes that shade themselves piecewise.
Colour light_dome(Colour base, Vec2 gradient, float distance, float bevel, float gloss);

}  // namespace media
