/*
 * Builds sounds by adding voices, tones or filtered noise, into one shared sample buffer and then
 * cleaning up the result. Each voice converts its start and length to sample positions, lengthens
 * the buffer if needed and adds to what is already there, so voices may overlap and come in any
 * order. Curves are evaluated once per sample, with time counted from the voice's own start.
 * Filters such as low_pass work in place on the whole mix, so they belong after the voices, and
 * finish comes last because it sets the final peak.
 */
#include "synth.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace media {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr float kFadeInSeconds = 0.003f;
constexpr float kFadeOutSeconds = 0.012f;
constexpr float kDcCutoffHz = 20.0f;
constexpr float kVoiceReleaseSeconds = 0.005f;

// Rounds to the nearest sample, so 0.14 s gives 6174. Times must not be negative, as the cast to
// an unsigned type would wrap to a huge index.
std::size_t index_of(float seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

// Every voice ends with a short fade, so cutting one off at its length never clicks.
float voice_end_fade(std::size_t i, std::size_t count) {
    // `left` counts the samples still to come and is 0 on the last one, where the half cosine
    // reaches exactly 0. Callers pass i < count, so the subtraction cannot wrap. A voice shorter
    // than the release starts below full level.
    const std::size_t release = index_of(kVoiceReleaseSeconds);
    const std::size_t left = count - 1 - i;
    if (left >= release) return 1.0f;
    return 0.5f - 0.5f * static_cast<float>(std::cos(kTwoPi * 0.5 * static_cast<double>(left) / release));
}

// Only ever lengthens, so a voice that runs past the end extends the sound instead of being cut
// off, and a short one leaves the rest alone.
void grow_to(Samples& out, std::size_t size) {
    if (out.size() < size) out.resize(size, 0.0f);
}

// The share of the remaining distance a one-pole filter covers per sample, between 0 and 1 for a
// positive cutoff: about 0.0028 at 20 Hz and 0.63 at 7000 Hz.
float one_pole_coefficient(float cutoff_hz) {
    return 1.0f - std::exp(static_cast<float>(-kTwoPi) * cutoff_hz / static_cast<float>(kSampleRate));
}

// Tracks the slow part of the signal with a low-pass and subtracts it, which leaves the rest.
void high_pass(Samples& s, float cutoff_hz) {
    const float k = one_pole_coefficient(cutoff_hz);
    float low = 0.0f;
    for (float& v : s) {
        low += k * (v - low);
        v -= low;
    }
}

}  // namespace

Samples silence(float seconds) { return Samples(index_of(seconds), 0.0f); }

void add_tone(Samples& out, float start, float duration, const Curve& frequency, const Curve& amplitude,
              const std::vector<float>& harmonics) {
    const std::size_t first = index_of(start);
    const std::size_t count = index_of(duration);
    grow_to(out, first + count);
    // Phase is accumulated from the current pitch rather than computed as pitch times time, so a
    // gliding pitch bends smoothly without jumps in the wave.
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kSampleRate);
        const float f = frequency(t);
        float sum = 0.0f;
        for (std::size_t k = 0; k < harmonics.size(); ++k) {
            // Partials above Nyquist would fold back as harsh aliases.
            if (f * static_cast<float>(k + 1) < 0.45f * kSampleRate) {
                sum += harmonics[k] * static_cast<float>(std::sin(phase * static_cast<double>(k + 1)));
            }
        }
        out[first + i] += sum * amplitude(t) * voice_end_fade(i, count);
        phase += kTwoPi * static_cast<double>(f) / kSampleRate;
        // Removing whole turns leaves the sine of every whole-numbered harmonic unchanged, while
        // keeping the phase small enough to stay precise.
        if (phase > kTwoPi * 1000.0) phase -= kTwoPi * 1000.0;
    }
}

// A 32-bit xorshift step. Zero would stay zero for ever, which is why the constructor swaps a zero
// seed for 1. Dividing by 2^31 maps the state to 0 to 2, and subtracting 1 centres it.
float NoiseSource::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

void add_noise(Samples& out, float start, float duration, std::uint32_t seed, const Curve& cutoff_hz,
               const Curve& amplitude) {
    const std::size_t first = index_of(start);
    const std::size_t count = index_of(duration);
    grow_to(out, first + count);
    NoiseSource noise(seed);
    float stage1 = 0.0f;
    float stage2 = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kSampleRate);
        const float k = one_pole_coefficient(cutoff_hz(t));
        // Two equal stages in series cut the highs more steeply than one. The coefficient is
        // recomputed for each sample because the cutoff moves.
        stage1 += k * (noise.next() - stage1);
        stage2 += k * (stage1 - stage2);
        out[first + i] += stage2 * amplitude(t) * voice_end_fade(i, count);
    }
}

void add_band_noise(Samples& out, float start, float duration, std::uint32_t seed, float centre_hz, float octaves,
                    const Curve& amplitude) {
    const std::size_t first = index_of(start);
    const std::size_t count = index_of(duration);
    grow_to(out, first + count);
    // Band-pass biquad with constant peak gain (RBJ cookbook).
    const double w0 = kTwoPi * centre_hz / kSampleRate;
    // sin(w0) is a divisor here, so the centre must lie above 0 and below half the sample rate.
    const double alpha = std::sin(w0) * std::sinh(std::log(2.0) / 2.0 * octaves * w0 / std::sin(w0));
    const double a0 = 1.0 + alpha;
    const double b0 = alpha / a0;
    const double b2 = -alpha / a0;
    const double a1 = -2.0 * std::cos(w0) / a0;
    const double a2 = (1.0 - alpha) / a0;
    NoiseSource noise(seed);
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kSampleRate);
        const double x = noise.next();
        // This band-pass has no x1 term because its middle input coefficient is zero; x1 is kept
        // only to become x2 on the next sample.
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        out[first + i] += static_cast<float>(y) * amplitude(t) * voice_end_fade(i, count);
    }
}

void low_pass(Samples& s, float cutoff_hz) {
    const float k = one_pole_coefficient(cutoff_hz);
    float state = 0.0f;
    for (float& v : s) {
        state += k * (v - state);
        v = state;
    }
}

float sine(float hz, float t) { return static_cast<float>(std::sin(kTwoPi * static_cast<double>(hz * t))); }

float strike(float t, float attack, float decay) {
    // Returning 0 before the start lets callers sum strikes with shifted times, as time_up does.
    // With a zero attack the rise is skipped, so nothing is divided by zero.
    if (t < 0.0f) return 0.0f;
    const float rise = t < attack ? 0.5f - 0.5f * std::cos(static_cast<float>(kTwoPi) * 0.5f * t / attack) : 1.0f;
    return rise * std::exp(-std::max(0.0f, t - attack) / decay);
}

// The order matters: filtering, fading and offset removal all change the peak, so the gain is
// measured and applied last. An empty or silent buffer ends in the exception below.
void finish(Samples& s, float peak_dbfs) {
    high_pass(s, kDcCutoffHz);

    const std::size_t fade_in = std::min(s.size(), index_of(kFadeInSeconds));
    const std::size_t fade_out = std::min(s.size(), index_of(kFadeOutSeconds));
    // Kept apart from the samples because the same shape is used again to remove the offset. In a
    // sound shorter than both fades together they overlap and multiply.
    std::vector<float> window(s.size(), 1.0f);
    for (std::size_t i = 0; i < fade_in; ++i) {
        window[i] = 0.5f - 0.5f * static_cast<float>(std::cos(kTwoPi * 0.5 * static_cast<double>(i) / fade_in));
    }
    for (std::size_t i = 0; i < fade_out; ++i) {
        window[s.size() - 1 - i] *=
            0.5f - 0.5f * static_cast<float>(std::cos(kTwoPi * 0.5 * static_cast<double>(i) / fade_out));
    }
    double sum = 0.0;
    double window_sum = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] *= window[i];
        sum += s[i];
        window_sum += window[i];
    }
    // Taking the leftover offset out in the window's shape keeps both ends at exactly zero.
    const float offset = static_cast<float>(sum / window_sum);
    // Subtracting offset * window lowers the total by exactly `sum`, so the average becomes zero
    // up to rounding.
    for (std::size_t i = 0; i < s.size(); ++i) s[i] -= offset * window[i];

    float peak = 0.0f;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    if (peak <= 0.0f) throw std::runtime_error("a synthesised sound came out silent");
    // Decibels become an amplitude first: -6 dBFS is about 0.501, so a peak of 2.0 is scaled by
    // about 0.25.
    const float gain = std::pow(10.0f, peak_dbfs / 20.0f) / peak;
    for (float& v : s) v *= gain;
}

}  // namespace media
