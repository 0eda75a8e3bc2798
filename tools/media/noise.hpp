#pragma once
// Deterministic lattice value noise for textures: the same seed always paints the same picture.

#include <cstdint>

namespace media {

// Smoothly interpolated lattice values; one lattice cell per unit.
float value_noise(float x, float y, std::uint32_t seed);

// Sum of `octaves` noise layers, each twice as fine and `persistence` times as strong; in [0, 1].
float fractal_noise(float x, float y, int octaves, float persistence, std::uint32_t seed);

}  // namespace media
