// The emblem at the top of the side column: a snake coiled in a spiral, head raised at the
// top of the coil, over the game's name.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "lettering.hpp"
#include "palette.hpp"
#include "sprites.hpp"

namespace media {
namespace {

// In pixels of the logo. The emblem is drawn at fixed coordinates and does not scale with the
// canvas.
constexpr Vec2 kCoilCentre{63.0f, 44.0f};
constexpr float kInnerRadius = 3.0f;
// Leaves just enough room between turns: at the outer end the half widths of about 5.8 and 4.2 and
// two outlines of 1.5 take up about 13.0 of the 13.5 pixels.
constexpr float kRadiusPerTurn = 13.5f;
constexpr float kTurns = 2.0f;
constexpr float kTailHalfWidth = 1.6f;
constexpr float kNeckHalfWidth = 5.8f;
// With y pointing down, minus a quarter turn is straight up; the added 0.35 radians, about 20
// degrees, put the neck a little to the right of the top.
constexpr float kEndAngle = -kPi / 2.0f + 0.35f;
const Colour kGoldDeep = hex(0xE08A12);

struct CoilPoint {
    Vec2 position;
    float half_width;
    float arc;  // pixels from the tail
};

// Samples the spiral from tail to neck in 361 points, 2 degrees apart. The radius grows from 3 to
// 3 + 2 * 13.5 = 30, and the angle is counted back from kEndAngle so that the last point lands
// exactly there, where the head is attached.
std::vector<CoilPoint> coil_path() {
    constexpr int steps = 360;
    const float sweep = kTurns * 2.0f * kPi;
    std::vector<CoilPoint> path;
    float arc = 0.0f;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float theta = t * sweep;
        const float radius = kInnerRadius + kRadiusPerTurn * theta / (2.0f * kPi);
        const float angle = kEndAngle - sweep + theta;
        const Vec2 p = kCoilCentre + Vec2{std::cos(angle), std::sin(angle)} * radius;
        if (!path.empty()) arc += length(p - path.back().position);
        // An exponent below 1 thickens the body quickly near the tail: halfway along, the half
        // width is already about 4.2 of the final 5.8.
        path.push_back({p, kTailHalfWidth + (kNeckHalfWidth - kTailHalfWidth) * std::pow(t, 0.7f), arc});
    }
    return path;
}

struct CoilHit {
    float distance;  // signed, to the tube's surface
    Vec2 normal;     // away from the tube's centre line
    float arc;
    float half_width;
};

// Tries every segment between neighbouring points. The path needs at least two points, and
// neighbours must differ, since the projection divides by the squared length of the segment.
CoilHit nearest_on_coil(const std::vector<CoilPoint>& path, Vec2 p) {
    CoilHit best{1e9f, {0.0f, 0.0f}, 0.0f, 0.0f};
    for (std::size_t i = 1; i < path.size(); ++i) {
        const CoilPoint& a = path[i - 1];
        const CoilPoint& b = path[i];
        const Vec2 ab = b.position - a.position;
        const float h = clamp01(dot(p - a.position, ab) / dot(ab, ab));
        const Vec2 q = a.position + ab * h;
        const float centre_distance = length(p - q);
        const float half_width = a.half_width + (b.half_width - a.half_width) * h;
        const float d = centre_distance - half_width;
        // Compares distances to the surface, not to the centre line, so where two turns compete
        // the thickness of each counts.
        if (d < best.distance) {
            // On the centre line itself there is no direction outwards, so the normal stays zero
            // instead of dividing by almost nothing.
            const Vec2 normal = centre_distance > 1e-5f ? (p - q) * (1.0f / centre_distance) : Vec2{0.0f, 0.0f};
            best = {d, normal, a.arc + (b.arc - a.arc) * h, half_width};
        }
    }
    return best;
}

// Bands repeat every 8 pixels along the body. At arc 6 the phase is 0.75, inside the full band,
// giving 80 % marking colour; at arc 10 it is 0.25, plain green. Using arc length keeps the bands
// evenly spaced on tight and wide turns alike.
Colour coil_skin(float arc) {
    constexpr float band_spacing = 8.0f;
    const float phase = arc / band_spacing - std::floor(arc / band_spacing);
    const float band = smoothstep(0.55f, 0.7f, phase) * (1.0f - smoothstep(0.85f, 1.0f, phase));
    return mix(kSnakeGreen, kSnakeMarking, 0.8f * band);
}

void draw_coil(Canvas& c, const std::vector<CoilPoint>& path) {
    // The search over the whole path is the costly part, so it is done once per pixel and shared
    // by both passes. Hits are stored row by row, in the order each_pixel reads them.
    std::vector<CoilHit> hits;
    hits.reserve(static_cast<std::size_t>(c.width()) * c.height());
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            hits.push_back(nearest_on_coil(path, {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}));
        }
    }
    const auto each_pixel = [&](auto&& draw) {
        for (int y = 0; y < c.height(); ++y) {
            for (int x = 0; x < c.width(); ++x) draw(x, y, hits[static_cast<std::size_t>(y) * c.width() + x]);
        }
    };
    each_pixel([&](int x, int y, const CoilHit& h) { c.blend(x, y, kSnakeOutline, coverage(h.distance - 1.5f)); });
    each_pixel([&](int x, int y, const CoilHit& h) {
        const float amount = coverage(h.distance);
        if (amount <= 0.0f) return;
        c.blend(x, y, light_dome(coil_skin(h.arc), h.normal, h.distance, h.half_width, 0.8f), amount);
    });
}

void draw_raised_head(Canvas& c, const std::vector<CoilPoint>& path) {
    const Vec2 end = path.back().position;
    // The direction is taken over the last three steps of the path, so the path needs at least
    // four points.
    const Vec2 forward = (end - path[path.size() - 4].position) * (1.0f / length(end - path[path.size() - 4].position));
    const Vec2 side = {-forward.y, forward.x};
    // The head reaches about 10.5 pixels back from its centre, so setting it 6 pixels ahead still
    // covers the end of the neck.
    const Vec2 centre = end + forward * 6.0f;
    const float angle = std::atan2(forward.y, forward.x);
    const auto local = [=](Vec2 p) { return rotate(p - centre, -angle); };

    // The tongue is painted before the head, which reaches about 11 pixels forward and so hides
    // the root.
    const Vec2 tongue_root = centre + forward * 9.0f;
    const Vec2 fork = tongue_root + forward * 5.5f;
    fill(
        c,
        [=](Vec2 p) {
            return std::min({sd_capsule(p, tongue_root, fork, 1.2f),
                             sd_capsule(p, fork, fork + forward * 2.8f + side * 2.2f, 1.0f),
                             sd_capsule(p, fork, fork + forward * 2.8f - side * 2.2f, 1.0f)});
        },
        kTongue);

    // Two ellipses in the head's own axes, x pointing forward: a broad skull and a narrower snout,
    // blended to avoid a crease.
    const Sdf head = [=](Vec2 p) {
        const Vec2 q = local(p);
        return sd_smooth_union(sd_ellipse(q, {-1.5f, 0.0f}, {9.0f, 9.8f}), sd_ellipse(q, {4.0f, 0.0f}, {7.0f, 7.2f}),
                               3.0f);
    };
    fill_soft(
        c,
        [&](Vec2 p) {
            // Shifting the sampled point one way moves the shape the other way, so the shadow
            // falls to the right and down.
            return head(p - Vec2{0.6f, 1.2f});
        },
        kShadow, 1.2f);
    fill(
        c, [&](Vec2 p) { return head(p) - 1.5f; }, kSnakeOutline);
    fill_lit(
        c, head, [](Vec2) { return kSnakeGreen; }, 7.0f, 0.8f);
    for (const float s : {-1.0f, 1.0f}) {
        const Vec2 eye = centre + forward * 2.0f + side * (s * 5.8f);
        fill(
            c, [=](Vec2 p) { return sd_circle(p, eye, 4.5f); }, kSnakeOutline);
        fill(
            c, [=](Vec2 p) { return sd_circle(p, eye, 3.4f); }, kEyeWhite);
        fill(
            c, [=](Vec2 p) { return sd_circle(p, eye + forward * 1.1f, 2.0f); }, kPupil);
        fill(
            c,
            [=](Vec2 p) {
                // This offset follows the canvas, not the head, so both eyes catch the light from
                // the upper left whichever way the head points.
                return sd_circle(p, eye + forward * 0.7f + Vec2{-0.7f, -0.9f}, 0.8f);
            },
            kEyeWhite);
    }
}

// paint_emblem crops around this point, so moving it moves the cut as well.
constexpr Vec2 kBadgeCentre{kCoilCentre.x + 2.0f, kCoilCentre.y};

void draw_badge(Canvas& c) {
    constexpr float radius = 41.0f;
    fill_soft(
        c,
        [](Vec2 p) {
            return sd_circle(p, kBadgeCentre, radius + 1.0f);
        },
        hex(0x03100F, 0.6f), 2.0f);
    fill(
        c,
        [](Vec2 p) {
            return sd_circle(p, kBadgeCentre, radius);
        },
        [](Vec2 p) { return mix(hex(0x1C4A44), hex(0x0B2424), clamp01((p.y - 4.0f) / 80.0f)); });
    // The absolute value turns the circle into a band 0.9 pixels to each side of radius 39.4, just
    // inside the badge's border.
    fill(
        c,
        [](Vec2 p) {
            return std::fabs(sd_circle(p, kBadgeCentre, radius - 1.6f)) - 0.9f;
        },
        with_alpha(kGold, 0.85f));
}

// The order matters: the coil lies on the badge and the head on the coil. Both snake parts use one
// path, which keeps the head on the neck.
void draw_emblem(Canvas& c) {
    draw_badge(c);
    const std::vector<CoilPoint> path = coil_path();
    draw_coil(c, path);
    draw_raised_head(c, path);
}

}  // namespace

// Square around the badge, as tall as the logo leaves room for above the name: the outer
// fringe of the shadow is cut off here as it is on the sheet.
Canvas paint_emblem() {
    constexpr int side = 88;
    // With the badge at 65, 44 the crop starts at 21, 0. The scratch canvas reaches just to the
    // crop's far corner, so the emblem can be drawn at its usual coordinates and then copied out.
    const int left = static_cast<int>(kBadgeCentre.x) - side / 2;
    const int top = static_cast<int>(kBadgeCentre.y) - side / 2;
    Canvas logo(left + side, top + side);
    draw_emblem(logo);
    Canvas emblem(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) emblem.set(x, y, logo.pixel(left + x, top + y));
    }
    return emblem;
}

Canvas paint_logo(int width, int height) {
    Canvas c(width, height);
    draw_emblem(c);

    // The name is not passed to translate(), so it reads the same in every language.
    const std::string name = "GLIDORA";
    const int size = fit_text_size(kSansBold, name, 40, static_cast<float>(width) - 10.0f, 19.0f);
    const LetteringStyle style{kGold, kGoldDeep, hex(0x2A1800), 2.0f, hex(0x000000, 0.6f), {1.0f, 1.5f}, 2};
    // The middle of the capitals is fixed at 99 pixels from the top, below the badge, whose disc
    // ends at 85.
    draw_lettering(c, render_text(kSansBold, size, name, 6), {static_cast<float>(width) / 2.0f, 99.0f}, style);
    return c;
}

}  // namespace media
