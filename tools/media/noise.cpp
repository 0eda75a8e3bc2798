#include "noise.hpp"

#include <cmath>

namespace media {

namespace {

// Uniform in [0, 1) for each integer lattice point.
float lattice_value(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

}  // namespace

float value_noise(float x, float y, std::uint32_t seed) {
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx);
    const auto iy = static_cast<std::int32_t>(fy);
    const float tx = x - fx;
    const float ty = y - fy;
    // Quintic fade: continuous slope, so no visible lattice creases.
    const float sx = tx * tx * tx * (tx * (tx * 6.0f - 15.0f) + 10.0f);
    const float sy = ty * ty * ty * (ty * (ty * 6.0f - 15.0f) + 10.0f);
    const float a = lattice_value(ix, iy, seed);
    const float b = lattice_value(ix + 1, iy, seed);
    const float c = lattice_value(ix, iy + 1, seed);
    const float d = lattice_value(ix + 1, iy + 1, seed);
    const float top = a + (b - a) * sx;
    const float bottom = c + (d - c) * sx;
    return top + (bottom - top) * sy;
}

float fractal_noise(float x, float y, int octaves, float persistence, std::uint32_t seed) {
    float sum = 0.0f;
    float weight = 1.0f;
    float total = 0.0f;
    // Each octave is turned against the last so the lattice's rows and columns never line up
    // into visible square blotches.
    constexpr float turn_cos = 0.8253f;
    constexpr float turn_sin = 0.5646f;
    for (int i = 0; i < octaves; ++i) {
        sum += value_noise(x, y, seed + static_cast<std::uint32_t>(i) * 101u) * weight;
        total += weight;
        weight *= persistence;
        const float turned_x = (x * turn_cos - y * turn_sin) * 2.0f;
        y = (x * turn_sin + y * turn_cos) * 2.0f;
        x = turned_x;
    }
    return sum / total;
}

}  // namespace media
