#pragma once
// Small synthesis kit for the game's sound effects: oscillators with moving pitch, noise,
// filters and the final clean-up every sample gets.

#include <cstdint>
#include <functional>
#include <vector>

namespace media {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;
// A value that changes over a sound's lifetime; the argument is seconds since its start.
using Curve = std::function<float(float)>;

Samples silence(float seconds);

// Adds a tone starting at `start` seconds: harmonic k+1 of the moving pitch `frequency`
// gets weight harmonics[k]; the sum is shaped by `amplitude`.
void add_tone(Samples& out, float start, float duration, const Curve& frequency, const Curve& amplitude,
              const std::vector<float>& harmonics);

// White noise in [-1, 1], the same sequence for the same seed.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    float next();

private:
    std::uint32_t state_;
};

// Noise through a low-pass whose cutoff moves over time, shaped by `amplitude`.
void add_noise(Samples& out, float start, float duration, std::uint32_t seed, const Curve& cutoff_hz,
               const Curve& amplitude);

// Noise through a resonant band-pass (bandwidth in octaves), shaped by `amplitude`.
void add_band_noise(Samples& out, float start, float duration, std::uint32_t seed, float centre_hz, float octaves,
                    const Curve& amplitude);

void low_pass(Samples& s, float cutoff_hz);

// A sine of `hz` at time t, for vibrato and other slow wobbles.
float sine(float hz, float t);

// Rises over `attack` seconds along a smooth S curve, then decays with time constant `decay`.
float strike(float t, float attack, float decay);

// Removes any DC, fades the ends so nothing clicks and scales the peak to `peak_dbfs`.
void finish(Samples& s, float peak_dbfs);

}  // namespace media
