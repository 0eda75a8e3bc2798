/*
 * Turns a sample into 16-bit stereo at VOICE_RATE with gain and speed worked into the data.
 * frames_of() describes the sample's memory, sample_value() reads one point of it as a float, and
 * render_for_voice() walks it in fractional steps, blending neighbouring frames and packing the
 * result through to_int16().
 */
#include "host/sample_render.hpp"

#include <algorithm>
#include <cmath>

// The result points into the sample's own buffer, so it must not be used after the sample is
// destroyed.
SampleFrames frames_of(const ALLEGRO_SAMPLE* sample)
{
    return {al_get_sample_data(sample), al_get_sample_depth(sample),
            static_cast<int>(al_get_channel_count(al_get_sample_channels(sample))), al_get_sample_length(sample),
            al_get_sample_frequency(sample)};
}

float sample_value(const SampleFrames& sample, unsigned int frame, int channel)
{
    // Channels are interleaved: frame 3, channel 1 of a stereo sample is element 7.
    const std::size_t i = static_cast<std::size_t>(frame) * static_cast<std::size_t>(sample.channels) +
                          static_cast<std::size_t>(channel);
    const void* const data = sample.data;
    switch (sample.depth) {
    case ALLEGRO_AUDIO_DEPTH_INT16:
        return static_cast<const std::int16_t*>(data)[i] / 32768.0f;
    case ALLEGRO_AUDIO_DEPTH_UINT8:
        // Unsigned 8-bit data has its silence at 128, so 0 becomes -1.
        return (static_cast<const std::uint8_t*>(data)[i] - 128) / 128.0f;
    case ALLEGRO_AUDIO_DEPTH_FLOAT32:
        return static_cast<const float*>(data)[i];
    default:
        return 0.0f;
    }
}

static bool readable_depth(ALLEGRO_AUDIO_DEPTH depth)
{
    return depth == ALLEGRO_AUDIO_DEPTH_INT16 || depth == ALLEGRO_AUDIO_DEPTH_UINT8 ||
           depth == ALLEGRO_AUDIO_DEPTH_FLOAT32;
}

static std::int16_t to_int16(float value)
{
    // Clamped first, since a gain above 1 can push a value past what 16 bits hold.
    return static_cast<std::int16_t>(std::lrint(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

std::vector<std::int16_t> render_for_voice(const SampleFrames& sample, float gain, float speed)
{
    std::vector<std::int16_t> frames;
    const unsigned int length = sample.length;
    const int channels = sample.channels;
    // Written as a negation so that a NaN speed is refused too; an empty sample would make length
    // - 1 wrap around.
    if (!(speed > 0.0f) || length == 0 || sample.rate == 0 || channels < 1 || channels > 2 ||
        !readable_depth(sample.depth))
        return frames;

    // Allegro's mixer spreads a mono frame over both sides at 1/sqrt(2),
    // and a centred pan takes each side down by sqrt(1/2) again.
    const double side = channels == 1 ? 0.5 : std::sqrt(0.5);
    // Source frames per output frame: 22050 Hz at speed 1 gives 0.5, so 100 frames become 200.
    const double step = speed * static_cast<double>(sample.rate) / VOICE_RATE;
    const auto heard = static_cast<std::size_t>(std::ceil(length / step));
    frames.reserve(heard * 2);
    for (std::size_t n = 0; n < heard; ++n) {
        const double at = static_cast<double>(n) * step;
        const auto first = static_cast<unsigned int>(at);
        // The last frame has no successor and is blended with itself, which keeps the read inside
        // the data.
        const unsigned int next = std::min(first + 1, length - 1);
        const auto weight = static_cast<float>(at - first);
        for (int side_index = 0; side_index < 2; ++side_index) {
            const int channel = std::min(side_index, channels - 1);
            const float value = sample_value(sample, first, channel) * (1.0f - weight) +
                                sample_value(sample, next, channel) * weight;
            frames.push_back(to_int16(static_cast<float>(value * side * gain)));
        }
    }
    return frames;
}
