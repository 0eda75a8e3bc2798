/*
 * Paints antialiased shapes into a float RGBA buffer and writes it to an image file. The fill
 * functions sample a signed distance function at each pixel centre, turn the distance into
 * coverage and hand the colour to Canvas::blend, so later calls lie on top of earlier ones. Pixels
 * stay premultiplied until pixel() divides the alpha out for saving. Allegro and its image addon
 * must be initialised before a save.
 */
#include "canvas.hpp"

#include <allegro5/allegro.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace media {

// Expects 0xRRGGBB: 0xFF8000 gives red 1, green 128/255 or about 0.5, and blue 0. Higher bits are
// masked off.
Colour hex(unsigned rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xFFu) / 255.0f, static_cast<float>((rgb >> 8) & 0xFFu) / 255.0f,
            static_cast<float>(rgb & 0xFFu) / 255.0f, alpha};
}

Colour mix(Colour from, Colour to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Colour with_alpha(Colour c, float alpha) {
    c.a = alpha;
    return c;
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), premultiplied_(static_cast<std::size_t>(width) * height * 4, 0.0f) {}

// Points off the canvas are skipped, so shapes may hang over its edge. White at amount 0.5 over
// opaque black gives 0.5 in each colour and 0.5 + 1 * 0.5 = 1 in alpha.
void Canvas::blend(int x, int y, Colour c, float amount) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const float a = clamp01(c.a * amount);
    if (a <= 0.0f) return;
    float* px = &premultiplied_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    const float keep = 1.0f - a;
    px[0] = clamp01(c.r) * a + px[0] * keep;
    px[1] = clamp01(c.g) * a + px[1] * keep;
    px[2] = clamp01(c.b) * a + px[2] * keep;
    px[3] = a + px[3] * keep;
}

// Replaces the pixel instead of blending. The caller must keep x and y on the canvas and the
// channels in 0..1, as nothing is checked or clamped here.
void Canvas::set(int x, int y, Colour c) {
    float* px = &premultiplied_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    px[0] = c.r * c.a;
    px[1] = c.g * c.a;
    px[2] = c.b * c.a;
    px[3] = c.a;
}

Colour Canvas::pixel(int x, int y) const {
    const float* px = &premultiplied_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    if (px[3] <= 0.0f) return {0.0f, 0.0f, 0.0f, 0.0f};
    return {px[0] / px[3], px[1] / px[3], px[2] / px[3], px[3]};
}

// Copies alpha too, so transparent parts of the source erase what lay below. Pixels copied before
// the throw stay changed.
void Canvas::paste(const Canvas& source, int x, int y) {
    for (int sy = 0; sy < source.height_; ++sy) {
        for (int sx = 0; sx < source.width_; ++sx) {
            const int tx = x + sx;
            const int ty = y + sy;
            if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) {
                throw std::runtime_error("paste reaches outside the canvas");
            }
            std::memcpy(&premultiplied_[(static_cast<std::size_t>(ty) * width_ + tx) * 4],
                        &source.premultiplied_[(static_cast<std::size_t>(sy) * source.width_ + sx) * 4],
                        4 * sizeof(float));
        }
    }
}

namespace {

unsigned char to_byte(float v) { return static_cast<unsigned char>(std::lround(clamp01(v) * 255.0f)); }

struct BitmapDeleter {
    void operator()(ALLEGRO_BITMAP* b) const { al_destroy_bitmap(b); }
};

}  // namespace

void Canvas::save(const std::string& path) const {
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    al_set_new_bitmap_format(ALLEGRO_PIXEL_FORMAT_ABGR_8888_LE);
    std::unique_ptr<ALLEGRO_BITMAP, BitmapDeleter> bitmap(al_create_bitmap(width_, height_));
    if (!bitmap) throw std::runtime_error("cannot create a bitmap for " + path);
    ALLEGRO_LOCKED_REGION* region =
        al_lock_bitmap(bitmap.get(), ALLEGRO_PIXEL_FORMAT_ABGR_8888_LE, ALLEGRO_LOCK_WRITEONLY);
    if (!region) throw std::runtime_error("cannot lock the bitmap for " + path);
    for (int y = 0; y < height_; ++y) {
        // Rows are pitch bytes apart, which may exceed width * 4 or be negative, hence the signed
        // offset. This format lays the bytes out as R, G, B, A.
        auto* row = static_cast<unsigned char*>(region->data) + static_cast<std::ptrdiff_t>(y) * region->pitch;
        for (int x = 0; x < width_; ++x) {
            const Colour c = pixel(x, y);
            const unsigned char alpha = to_byte(c.a);
            // Colour under a fully transparent pixel is invisible; zero keeps the file clean.
            row[x * 4 + 0] = alpha ? to_byte(c.r) : 0;
            row[x * 4 + 1] = alpha ? to_byte(c.g) : 0;
            row[x * 4 + 2] = alpha ? to_byte(c.b) : 0;
            row[x * 4 + 3] = alpha;
        }
    }
    al_unlock_bitmap(bitmap.get());
    if (!al_save_bitmap(path.c_str(), bitmap.get())) throw std::runtime_error("cannot save " + path);
}

void fill(Canvas& canvas, const Sdf& shape, const Paint& paint) {
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const Vec2 p = {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float amount = coverage(shape(p));
            if (amount > 0.0f) canvas.blend(x, y, paint(p), amount);
        }
    }
}

void fill(Canvas& canvas, const Sdf& shape, Colour colour) {
    fill(canvas, shape, [colour](Vec2) { return colour; });
}

// Coverage falls from full at softness pixels inside the edge to none as far outside, so softness
// must be above 0.
void fill_soft(Canvas& canvas, const Sdf& shape, Colour colour, float softness) {
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const Vec2 p = {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float amount = 1.0f - smoothstep(-softness, softness, shape(p));
            if (amount > 0.0f) canvas.blend(x, y, colour, amount);
        }
    }
}

namespace {

// Central differences over half a pixel. Only the direction is kept, so dividing by the step is
// unnecessary; where the field is flat the result is zero.
Vec2 sdf_gradient(const Sdf& shape, Vec2 p) {
    constexpr float h = 0.25f;
    const Vec2 g = {shape({p.x + h, p.y}) - shape({p.x - h, p.y}), shape({p.x, p.y + h}) - shape({p.x, p.y - h})};
    const float len = length(g);
    return len > 1e-6f ? g * (1.0f / len) : Vec2{0.0f, 0.0f};
}

}  // namespace

Colour light_dome(Colour base, Vec2 gradient, float distance, float bevel, float gloss) {
    // Light from the upper left and towards the viewer; screen y grows downwards.
    constexpr float lx = -0.45f, ly = -0.65f, lz = 0.61f;
    constexpr float hx = lx * 0.5f, hy = ly * 0.5f, hz = (lz + 1.0f) * 0.5f;
    // distance is negative inside the shape. With bevel 8, the rim at 0 gives tilt 1, -4 gives
    // 0.5, and -8 or deeper gives 0, a surface facing the viewer.
    const float tilt = clamp01(1.0f + distance / bevel);
    const float nx = gradient.x * tilt;
    const float ny = gradient.y * tilt;
    const float nz = std::sqrt(std::max(0.0f, 1.0f - tilt * tilt));
    const float diffuse = std::max(0.0f, nx * lx + ny * ly + nz * lz);
    const float h_len = std::sqrt(hx * hx + hy * hy + hz * hz);
    const float spec_dot = std::max(0.0f, (nx * hx + ny * hy + nz * hz) / h_len);
    const float specular = gloss * std::pow(spec_dot, 24.0f);
    // Parts turned from the light keep 0.42 of the base. Full light reaches about 1.2, so channels
    // can pass 1 until blend clamps them.
    const float shade = 0.42f + 0.78f * diffuse;
    return {base.r * shade + specular, base.g * shade + specular, base.b * shade + specular, base.a};
}

// fill runs the lambda before it returns, so capturing by reference holds. Each covered pixel
// evaluates shape at least six times: once for coverage, four for the gradient and once for the
// distance.
void fill_lit(Canvas& canvas, const Sdf& shape, const Paint& base, float bevel, float gloss) {
    fill(canvas, shape, [&](Vec2 p) { return light_dome(base(p), sdf_gradient(shape, p), shape(p), bevel, gloss); });
}

}  // namespace media
