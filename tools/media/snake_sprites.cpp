// A snake: its body segment and its seven heads, in the colours and the mark of its look.
// Directional heads are drawn once facing right and turned; the light stays in the upper
// left whichever way the head points.

#include <cmath>
#include <utility>

#include "palette.hpp"
#include "snake_looks.hpp"
#include "sprites.hpp"

namespace media {
namespace {

constexpr Vec2 kCentre{20.0f, 20.0f};
constexpr Vec2 kShadowOffset{0.6f, 1.0f};
constexpr float kShadowSoftness = 1.0f;
constexpr float kOutline = 1.5f;
const Colour kMouth = hex(0x5A1020);
const Colour kBlush = hex(0xFF7A8A, 0.45f);

// Fine diamond scales, kept faint so they read as texture, not noise.
Colour scales(const SnakeLook& look, Vec2 p) {
    constexpr float period = 7.0f;
    const float u = (p.x + p.y) / period;
    const float v = (p.x - p.y) / period;
    const float to_line =
        std::min(std::fabs(u - std::round(u)), std::fabs(v - std::round(v))) * period / std::sqrt(2.0f);
    return mix(look.skin, look.marking, 0.18f * (1.0f - smoothstep(0.3f, 1.1f, to_line)));
}

// A dark diamond with a pale rim on every segment makes the familiar banded back.
Colour diamond_skin(const SnakeLook& look, Vec2 p) {
    const float diamond = (std::fabs(p.x - kCentre.x) + std::fabs(p.y - kCentre.y)) / std::sqrt(2.0f);
    const Colour rimmed = mix(scales(look, p), look.belly, 0.55f * coverage(std::fabs(diamond - 6.2f) - 0.9f));
    return mix(rimmed, look.marking, 0.85f * coverage(diamond - 5.0f));
}

// Four dark spots round the middle of each segment: a dotted back.
Colour spotted_skin(const SnakeLook& look, Vec2 p) {
    float spot = 1e9f;
    for (const float dx : {-6.5f, 6.5f})
        for (const float dy : {-6.5f, 6.5f}) spot = std::min(spot, sd_circle(p, kCentre + Vec2{dx, dy}, 3.6f));
    const Colour rimmed = mix(scales(look, p), look.belly, 0.5f * coverage(spot - 1.2f));
    return mix(rimmed, look.marking, 0.9f * coverage(spot));
}

// A pale ring round a dark middle on each segment: the back reads as a chain of links.
Colour ringed_skin(const SnakeLook& look, Vec2 p) {
    const float ring = std::fabs(length(p - kCentre) - 8.5f) - 1.4f;
    const Colour dark_middle = mix(scales(look, p), look.marking, 0.85f * coverage(length(p - kCentre) - 6.0f));
    return mix(dark_middle, look.belly, 0.75f * coverage(ring));
}

// A dark cross on each segment: one arm runs along the body whichever way it lies, a
// stripe down the back, and the other crosses it as a band.
Colour banded_skin(const SnakeLook& look, Vec2 p) {
    const float arm = std::min(std::fabs(p.x - kCentre.x), std::fabs(p.y - kCentre.y)) - 2.6f;
    const Colour rimmed = mix(scales(look, p), look.belly, 0.5f * coverage(std::fabs(arm - 1.6f) - 0.7f));
    return mix(rimmed, look.marking, 0.9f * coverage(arm));
}

Colour body_skin(const SnakeLook& look, Vec2 p) {
    switch (look.mark) {
        case Mark::spots: return spotted_skin(look, p);
        case Mark::rings: return ringed_skin(look, p);
        case Mark::bands: return banded_skin(look, p);
        default: return diamond_skin(look, p);
    }
}

Colour frontal_skin(const SnakeLook& look, Vec2 p) {
    const float muzzle = 1.0f - smoothstep(-2.0f, 2.0f, sd_ellipse(p, {20.0f, 27.5f}, {10.0f, 6.5f}));
    return mix(scales(look, p), look.belly, 0.45f * muzzle);
}

// Shadow, dark outline and lit skin: the same recipe for every part of the snake.
void draw_snake_part(Canvas& c, const SnakeLook& look, const Sdf& shape, const Paint& paint, float bevel) {
    fill_soft(
        c, [&](Vec2 p) { return shape(p - kShadowOffset); }, kShadow, kShadowSoftness);
    fill(
        c, [&](Vec2 p) { return shape(p) - kOutline; }, look.outline);
    fill_lit(c, shape, paint, bevel, 0.75f);
}

// The classic snake's iris is clear: its eyes are white round the pupil.
void draw_eye(Canvas& c, const SnakeLook& snake, Vec2 centre, float radius, Vec2 look, float pupil_radius) {
    fill(
        c, [=](Vec2 p) { return sd_circle(p, centre, radius + 1.1f); }, snake.outline);
    fill_lit(
        c, [=](Vec2 p) { return sd_circle(p, centre, radius); }, [](Vec2) { return kEyeWhite; }, radius * 0.8f, 0.0f);
    const Vec2 pupil = centre + look;
    fill(
        c, [=](Vec2 p) { return sd_circle(p, pupil, pupil_radius + 1.3f); }, snake.iris);
    fill(
        c, [=](Vec2 p) { return sd_circle(p, pupil, pupil_radius); }, kPupil);
    const float glint = std::max(0.9f, pupil_radius * 0.4f);
    fill(
        c,
        [=](Vec2 p) {
            return sd_circle(p, pupil + Vec2{-0.9f, -1.0f} * (pupil_radius * 0.45f), glint);
        },
        kEyeWhite);
}

void draw_blush(Canvas& c, Vec2 centre) {
    fill_soft(
        c,
        [=](Vec2 p) {
            return sd_ellipse(p, centre, {2.6f, 1.7f});
        },
        kBlush, 1.0f);
}

// The canvas's y axis points down, so a negative quarter turn takes the right-facing art to up.
// Right needs no turn and falls to the default.
float heading_angle(Head head) {
    switch (head) {
        case Head::left: return kPi;
        case Head::up: return -kPi / 2.0f;
        case Head::down: return kPi / 2.0f;
        default: return 0.0f;
    }
}

Canvas paint_directional_head(const SnakeLook& look, Head head) {
    Canvas c(kTile, kTile);
    const float angle = heading_angle(head);
    const Vec2 forward = rotate({1.0f, 0.0f}, angle);
    const auto to_screen = [angle](Vec2 local) { return rotate(local - kCentre, angle) + kCentre; };
    const auto local_shape = [angle](const Sdf& art) {
        return [angle, art](Vec2 p) { return art(rotate(p - kCentre, -angle) + kCentre); };
    };

    const Sdf tongue = local_shape([](Vec2 q) {
        const float stem = sd_capsule(q, {27.0f, 20.0f}, {35.0f, 20.0f}, 1.35f);
        const float fork_a = sd_capsule(q, {35.0f, 20.0f}, {37.2f, 17.7f}, 1.0f);
        const float fork_b = sd_capsule(q, {35.0f, 20.0f}, {37.2f, 22.3f}, 1.0f);
        return std::min(stem, std::min(fork_a, fork_b));
    });
    fill(c, tongue, kTongue);

    // Wide jaws behind, a narrower snout in front.
    const Sdf head_shape = local_shape([](Vec2 q) {
        const float skull = sd_ellipse(q, {15.5f, 20.0f}, {12.5f, 16.3f});
        const float snout = sd_ellipse(q, {22.0f, 20.0f}, {9.0f, 10.0f});
        return sd_smooth_union(skull, snout, 5.0f);
    });
    const Paint head_skin = [&look, angle](Vec2 p) {
        const Vec2 q = rotate(p - kCentre, -angle) + kCentre;
        return mix(scales(look, p), look.belly, 0.4f * smoothstep(21.0f, 30.0f, q.x));
    };
    draw_snake_part(c, look, head_shape, head_skin, 10.0f);

    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 nostril = to_screen({27.5f, 20.0f + side * 2.7f});
        fill(
            c, [=](Vec2 p) { return sd_circle(p, nostril, 0.85f); }, look.outline);
        draw_eye(c, look, to_screen({20.5f, 20.0f + side * 8.6f}), 5.4f, forward * 1.9f, 2.9f);
    }
    return c;
}

// Shared by the neutral and ready heads, so that the face keeps its size and place when one
// replaces the other.
constexpr Vec2 kFaceCentre{20.0f, 21.0f};
constexpr Vec2 kFaceRadii{16.5f, 15.5f};

void draw_face(Canvas& c, const SnakeLook& look, Vec2 centre, Vec2 radii) {
    draw_snake_part(
        c, look, [=](Vec2 p) { return sd_ellipse(p, centre, radii); },
        [&look](Vec2 p) { return frontal_skin(look, p); }, 11.0f);
}

Canvas paint_neutral_head(const SnakeLook& look) {
    Canvas c(kTile, kTile);
    draw_face(c, look, kFaceCentre, kFaceRadii);
    draw_eye(c, look, {13.5f, 17.0f}, 5.4f, {0.0f, 0.9f}, 3.1f);
    draw_eye(c, look, {26.5f, 17.0f}, 5.4f, {0.0f, 0.9f}, 3.1f);
    for (const float x : {18.2f, 21.8f})
        fill(
            c,
            [=](Vec2 p) {
                return sd_circle(p, {x, 24.0f}, 0.75f);
            },
            look.outline);
    fill(
        c,
        [](Vec2 p) {
            return sd_subtract(sd_circle(p, {20.0f, 25.0f}, 6.0f), sd_circle(p, {20.0f, 23.0f}, 6.2f));
        },
        look.outline);
    draw_blush(c, {9.5f, 25.5f});
    draw_blush(c, {30.5f, 25.5f});
    return c;
}

Canvas paint_crashed_head(const SnakeLook& look) {
    Canvas c(kTile, kTile);
    draw_face(c, look, {20.0f, 23.0f}, {16.0f, 14.0f});
    const Sdf bump = [](Vec2 p) { return sd_circle(p, {25.0f, 9.8f}, 4.2f); };
    fill(
        c, [&](Vec2 p) { return bump(p) - 1.2f; }, look.outline);
    fill_lit(
        c, bump, [](Vec2) { return hex(0xF2837A); }, 4.0f, 0.8f);
    for (const float x : {13.5f, 26.5f}) {
        const Vec2 eye = {x, 20.5f};
        fill(
            c, [=](Vec2 p) { return sd_circle(p, eye, 6.1f); }, look.outline);
        fill(
            c, [=](Vec2 p) { return sd_circle(p, eye, 5.0f); }, kEyeWhite);
        fill(
            c,
            [=](Vec2 p) {
                const float a = sd_capsule(p, eye + Vec2{-2.6f, -2.6f}, eye + Vec2{2.6f, 2.6f}, 1.05f);
                const float b = sd_capsule(p, eye + Vec2{-2.6f, 2.6f}, eye + Vec2{2.6f, -2.6f}, 1.05f);
                return std::min(a, b);
            },
            kPupil);
    }
    fill(
        c,
        [](Vec2 p) {
            return sd_ellipse(p, {20.0f, 29.8f}, {4.2f, 2.9f});
        },
        look.outline);
    fill(
        c,
        [](Vec2 p) {
            return sd_ellipse(p, {20.0f, 29.8f}, {3.0f, 1.9f});
        },
        kMouth);
    for (const auto& [centre, outer] : {std::pair{Vec2{7.0f, 8.2f}, 5.0f}, std::pair{Vec2{34.0f, 6.8f}, 3.8f}}) {
        const Sdf star = [centre = centre, outer = outer](Vec2 p) {
            return sd_star(p, centre, 5, outer, outer * 0.45f, 0.2f);
        };
        fill(
            c, [&](Vec2 p) { return star(p) - 1.0f; }, hex(0x6A4300));
        fill_lit(
            c, star, [](Vec2) { return kGold; }, 2.0f, 0.6f);
    }
    return c;
}

Canvas paint_ready_head(const SnakeLook& look) {
    Canvas c(kTile, kTile);
    draw_face(c, look, kFaceCentre, kFaceRadii);
    draw_eye(c, look, {13.2f, 16.2f}, 5.9f, {0.3f, -0.6f}, 3.4f);
    draw_eye(c, look, {26.8f, 16.2f}, 5.9f, {-0.3f, -0.6f}, 3.4f);
    const Sdf mouth = [](Vec2 p) { return sd_intersect(sd_circle(p, {20.0f, 24.0f}, 7.0f), 24.6f - p.y); };
    fill(
        c, [&](Vec2 p) { return mouth(p) - 1.2f; }, look.outline);
    fill(c, mouth, kMouth);
    fill(
        c,
        [&](Vec2 p) {
            return sd_intersect(mouth(p), sd_circle(p, {20.0f, 31.5f}, 4.2f));
        },
        kTongue);
    draw_blush(c, {9.0f, 25.0f});
    draw_blush(c, {31.0f, 25.0f});
    return c;
}

}  // namespace

Canvas paint_head(const SnakeLook& look, Head head) {
    switch (head) {
        case Head::neutral: return paint_neutral_head(look);
        case Head::crashed: return paint_crashed_head(look);
        case Head::ready: return paint_ready_head(look);
        default: return paint_directional_head(look, head);
    }
}

Canvas paint_body(const SnakeLook& look) {
    Canvas c(kTile, kTile);
    draw_snake_part(
        c, look,
        [](Vec2 p) {
            return sd_round_box(p, kCentre, {16.0f, 16.0f}, 11.0f);
        },
        [&look](Vec2 p) { return body_skin(look, p); }, 9.0f);
    return c;
}

}  // namespace media
