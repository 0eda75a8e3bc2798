// Things on the board besides the snake: the gem (a pickup), the apple (food), and the
// heart with its burst that stands for a life.

#include <cmath>
#include <vector>

#include "palette.hpp"
#include "sprites.hpp"

namespace media {
namespace {

constexpr Vec2 kCentre{20.0f, 20.0f};

// The inner radius is only 22% of the outer one, which pinches the four arms into thin spikes.
void draw_sparkle(Canvas& c, Vec2 centre, float size) {
    fill(
        c, [=](Vec2 p) { return sd_star(p, centre, 4, size, size * 0.22f); }, hex(0xFFFFFF, 0.95f));
}

}  // namespace

// Painted from back to front: shadow, outline, base colour, facets, sparkles. Each layer covers
// part of the one before, so the order of the calls matters.
Canvas paint_item() {
    Canvas c(kTile, kTile);
    const std::vector<Vec2> outline = {{13.0f, 8.0f}, {27.0f, 8.0f}, {35.0f, 16.5f}, {20.0f, 35.0f}, {5.0f, 16.5f}};
    const Sdf gem = [&](Vec2 p) { return sd_polygon(p, outline); };
    fill_soft(
        c,
        [&](Vec2 p) {
            // Sampling the shape at a point moved back by the offset draws it moved forward, here
            // 0.6 pixels right and 1 down.
            return gem(p - Vec2{0.6f, 1.0f});
        },
        kShadow, 1.0f);
    // Taking 1.5 off the distance pushes the edge out by 1.5 pixels. The fills that follow cover
    // the inside and leave a dark rim of that width.
    fill(
        c, [&](Vec2 p) { return gem(p) - 1.5f; }, hex(0x0A2350));

    struct Facet {
        std::vector<Vec2> corners;
        Colour colour;
    };
    // The six facets tile the outline exactly and share corners, so a moved corner must be changed
    // in each facet that uses it, and in the outline if it lies there.
    const std::vector<Facet> facets = {
        {{{13.0f, 8.0f}, {27.0f, 8.0f}, {24.0f, 16.5f}, {16.0f, 16.5f}}, hex(0x9FE8FF)},
        {{{13.0f, 8.0f}, {16.0f, 16.5f}, {5.0f, 16.5f}}, hex(0xC8F4FF)},
        {{{27.0f, 8.0f}, {35.0f, 16.5f}, {24.0f, 16.5f}}, hex(0x48B4F0)},
        {{{5.0f, 16.5f}, {16.0f, 16.5f}, {20.0f, 35.0f}}, hex(0x2C8EE0)},
        {{{16.0f, 16.5f}, {24.0f, 16.5f}, {20.0f, 35.0f}}, hex(0x5CC4FA)},
        {{{24.0f, 16.5f}, {35.0f, 16.5f}, {20.0f, 35.0f}}, hex(0x1A5FB8)},
    };
    // This base shows through the thin seams between the facets, each of which is drawn a quarter
    // of a pixel smaller than its polygon.
    fill(c, gem, hex(0x3FA4EC));
    for (const Facet& f : facets) {
        fill(
            c, [&](Vec2 p) { return sd_polygon(p, f.corners) + 0.25f; },
            [&](Vec2 p) { return mix(f.colour, hex(0xFFFFFF), 0.25f * clamp01((20.0f - p.y) / 14.0f)); });
    }
    draw_sparkle(c, {14.5f, 11.0f}, 4.5f);
    draw_sparkle(c, {29.0f, 20.5f}, 2.5f);
    return c;
}

Canvas paint_food() {
    Canvas c(kTile, kTile);
    // Two circles of radius 11 with centres 10 apart leave a notch at top and bottom. The smooth
    // union softens both: the top one moves from about y = 13.7 up to 12.9.
    const Sdf apple = [](Vec2 p) {
        return sd_smooth_union(sd_circle(p, {15.0f, 23.5f}, 11.0f), sd_circle(p, {25.0f, 23.5f}, 11.0f), 3.0f);
    };
    fill_soft(
        c,
        [&](Vec2 p) {
            return apple(p - Vec2{0.6f, 1.0f});
        },
        kShadow, 1.0f);
    fill(
        c, [&](Vec2 p) { return apple(p) - 1.5f; }, hex(0x4A0A0C));
    fill_lit(
        c, apple, [](Vec2 p) { return mix(hex(0xF0483A), hex(0xC0201E), clamp01((p.y - 14.0f) / 20.0f)); }, 10.0f,
        0.9f);

    // The stem starts at y = 14.5, inside the apple, and is painted after it, so no gap shows
    // where they meet.
    const Sdf stem = [](Vec2 p) { return sd_capsule(p, {20.0f, 14.5f}, {21.8f, 6.5f}, 1.3f); };
    fill(
        c, [&](Vec2 p) { return stem(p) - 1.0f; }, hex(0x2E1808));
    fill(c, stem, hex(0x7A4A24));

    // The point is turned into the leaf's own frame, where the ellipse lies flat. Turning the
    // point by 0.45 tilts the drawn leaf the other way, so its right end rises.
    const Sdf leaf = [](Vec2 p) {
        const Vec2 q = rotate(p - Vec2{28.0f, 8.5f}, 0.45f);
        return sd_ellipse(q, {0.0f, 0.0f}, {6.0f, 3.0f});
    };
    fill(
        c, [&](Vec2 p) { return leaf(p) - 1.2f; }, kSnakeOutline);
    fill_lit(
        c, leaf, [](Vec2) { return hex(0x6CD04A); }, 3.0f, 0.5f);
    // The vein repeats the leaf's centre and angle, so the two must change together. Its half
    // length of 4.5 keeps it inside the leaf's 6.
    fill(
        c,
        [](Vec2 p) {
            return sd_segment(rotate(p - Vec2{28.0f, 8.5f}, 0.45f), {-4.5f, 0.0f}, {4.5f, 0.0f}) - 0.35f;
        },
        hex(0x2E8A2A, 0.8f));
    fill_soft(
        c,
        [](Vec2 p) {
            return sd_ellipse(rotate(p - Vec2{12.5f, 19.5f}, -0.5f), {0.0f, 0.0f}, {2.2f, 3.6f});
        },
        hex(0xFFFFFF, 0.7f), 0.8f);
    return c;
}

Canvas paint_life() {
    Canvas c(kTile, kTile);
    // At this size the lobes reach up to about y = 5.9 and the sides span about x = 4.6 to 35.4,
    // before the outline adds 1.6 all round.
    const Sdf heart = [](Vec2 p) { return sd_heart(p, {20.0f, 34.0f}, 25.5f); };
    fill_soft(
        c,
        [&](Vec2 p) {
            return heart(p - Vec2{0.6f, 1.0f});
        },
        kShadow, 1.0f);
    fill(
        c, [&](Vec2 p) { return heart(p) - 1.6f; }, hex(0x4E0618));
    fill_lit(
        c, heart, [](Vec2) { return hex(0xFF3E62); }, 9.0f, 1.0f);
    fill_soft(
        c,
        [](Vec2 p) {
            return sd_ellipse(rotate(p - Vec2{12.0f, 13.5f}, -0.7f), {0.0f, 0.0f}, {2.0f, 3.4f});
        },
        hex(0xFFFFFF, 0.75f), 0.8f);
    return c;
}

// Drawn additively, so only brightness matters: a hot core with eight soft rays that fade
// to nothing before the tile's edge.
Canvas paint_life_burst() {
    Canvas c(kTile, kTile);
    constexpr float reach = 18.5f;
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            const Vec2 d = Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} - kCentre;
            const float r = length(d);
            const float theta = std::atan2(d.y, d.x);
            const float core = std::exp(-(r * r) / 22.0f);
            const float halo = 0.45f * std::exp(-(r * r) / 90.0f);
            // The cosine peaks along the two axes, giving four long rays, and the high power
            // narrows them. The quarter-turn phase below puts four shorter, thinner rays on the
            // diagonals, ending at 13 pixels.
            const float long_rays =
                std::pow(std::fabs(std::cos(2.0f * theta)), 28.0f) * (1.0f - smoothstep(2.0f, reach, r));
            const float short_rays =
                std::pow(std::fabs(std::cos(2.0f * theta + kPi / 2.0f)), 36.0f) * (1.0f - smoothstep(2.0f, 13.0f, r));
            // The halo never quite reaches zero by itself, being still about 0.01 at 18.5 pixels,
            // so this forces everything to nothing between 13.5 and 18.5.
            const float fade = 1.0f - smoothstep(reach - 5.0f, reach, r);
            const float intensity = clamp01((core + halo + 0.9f * long_rays + 0.55f * short_rays) * fade);
            if (intensity <= 0.0f) continue;
            // Pure white within about 2.4 pixels of the centre, then shading to orange as the core
            // weakens.
            const Colour hue = mix(hex(0xFFB43C), hex(0xFFFFFF), clamp01(core * 1.3f));
            c.set(x, y, with_alpha(hue, intensity));
        }
    }
    return c;
}

}  // namespace media
