#pragma once
// Signed distances in pixels: negative inside a shape, positive outside.

#include <algorithm>
#include <cmath>
#include <vector>

namespace media {

constexpr float kPi = 3.14159265358979f;

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
inline float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float length(Vec2 a) { return std::sqrt(dot(a, a)); }

inline Vec2 rotate(Vec2 a, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {a.x * c - a.y * s, a.x * s + a.y * c};
}

inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

inline float smoothstep(float edge0, float edge1, float v) {
    const float t = clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

// Fraction of a pixel covered by a shape whose edge is |d| away from the pixel centre.
inline float coverage(float d) { return clamp01(0.5f - d); }

inline float sd_circle(Vec2 p, Vec2 centre, float radius) { return length(p - centre) - radius; }

// Not exact away from the edge, but exact on it, which is what anti-aliasing needs.
inline float sd_ellipse(Vec2 p, Vec2 centre, Vec2 radii) {
    const Vec2 q = p - centre;
    const Vec2 n = {q.x / radii.x, q.y / radii.y};
    const float k = length(n);
    if (k < 1e-6f) return -std::min(radii.x, radii.y);
    const Vec2 grad = {n.x / radii.x, n.y / radii.y};
    return (k - 1.0f) * k / std::max(length(grad), 1e-6f);
}

inline float sd_round_box(Vec2 p, Vec2 centre, Vec2 half_size, float radius) {
    const Vec2 q = {std::fabs(p.x - centre.x) - half_size.x + radius, std::fabs(p.y - centre.y) - half_size.y + radius};
    const Vec2 outside = {std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

inline float sd_segment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 pa = p - a;
    const Vec2 ba = b - a;
    const float h = clamp01(dot(pa, ba) / dot(ba, ba));
    return length(pa - ba * h);
}

inline float sd_capsule(Vec2 p, Vec2 a, Vec2 b, float radius) { return sd_segment(p, a, b) - radius; }

inline float sd_polygon(Vec2 p, const std::vector<Vec2>& v) {
    float d = dot(p - v[0], p - v[0]);
    float sign = 1.0f;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const Vec2 e = v[j] - v[i];
        const Vec2 w = p - v[i];
        const Vec2 b = w - e * clamp01(dot(w, e) / dot(e, e));
        d = std::min(d, dot(b, b));
        const bool c1 = p.y >= v[i].y;
        const bool c2 = p.y < v[j].y;
        const bool c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
}

// Heart with its tip at `tip`, pointing down, `size` pixels from tip to the lobes' centres' line.
inline float sd_heart(Vec2 p, Vec2 tip, float size) {
    Vec2 q = {std::fabs(p.x - tip.x) / size, (tip.y - p.y) / size};
    float d;
    if (q.y + q.x > 1.0f) {
        d = length(q - Vec2{0.25f, 0.75f}) - std::sqrt(2.0f) / 4.0f;
    } else {
        const float m = 0.5f * std::max(q.x + q.y, 0.0f);
        const float a = dot(q - Vec2{0.0f, 1.0f}, q - Vec2{0.0f, 1.0f});
        const float b = dot(q - Vec2{m, m}, q - Vec2{m, m});
        d = std::sqrt(std::min(a, b)) * (q.x - q.y > 0.0f ? 1.0f : -1.0f);
    }
    return d * size;
}

// A star with `points` tips, outer radius `outer`, inner radius `inner`, first tip pointing up.
inline float sd_star(Vec2 p, Vec2 centre, int points, float outer, float inner, float turn = 0.0f) {
    std::vector<Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        const float a = turn - kPi / 2.0f + kPi * static_cast<float>(i) / static_cast<float>(points);
        const float r = (i % 2 == 0) ? outer : inner;
        v.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return sd_polygon(p, v);
}

inline float sd_subtract(float from, float cut) { return std::max(from, -cut); }
inline float sd_intersect(float a, float b) { return std::max(a, b); }

// Union with a rounded seam of width k instead of a crease.
inline float sd_smooth_union(float a, float b, float k) {
    const float h = clamp01(0.5f + 0.5f * (b - a) / k);
    return b + (a - b) * h - k * h * (1.0f - h);
}

}  // namespace media
