// A sound made ready for its own voice is what Allegro's mixer made of it
// before: centred, at its gain, its frames read at its speed with linear
// interpolation, at the voice's rate.

#include <allegro5/allegro_audio.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "host/sample_render.hpp"

namespace {

// Frames the test keeps, as a sample of the game's sees them.
template <typename Frame>
struct Sample {
    // Declared before `sample`, which takes the address of these frames when it is initialised;
    // members are initialised in the order they are declared.
    std::vector<Frame> frames;
    // Points into `frames` and owns nothing, so it is good only while this object lives. A copied
    // Sample would still point at the frames of the first.
    SampleFrames sample;

    // `values` counts single values, so it is divided by the channels: 4 values in stereo are 2
    // frames.
    Sample(std::vector<Frame> values, unsigned int rate, ALLEGRO_AUDIO_DEPTH depth, int channels)
        : frames(std::move(values)),
          sample{frames.data(), depth, channels, static_cast<unsigned int>(frames.size()) / channels, rate}
    {
    }
};

Sample<std::int16_t> mono(std::vector<std::int16_t> values, unsigned int rate = VOICE_RATE)
{
    return {std::move(values), rate, ALLEGRO_AUDIO_DEPTH_INT16, 1};
}

// Each side of a centred mono frame is half of it.
std::vector<std::int16_t> both_sides(std::vector<double> halves)
{
    std::vector<std::int16_t> frames;
    for (double half : halves) {
        // Samples are divided by 32768 on the way in and multiplied by 32767 on the way out, so
        // 16384 becomes 16383.5 before rounding.
        const auto value = static_cast<std::int16_t>(std::lrint(half / 32768.0 * 32767.0));
        frames.push_back(value);
        frames.push_back(value);
    }
    return frames;
}

void expect_frames(const std::vector<std::int16_t>& got, const std::vector<std::int16_t>& want)
{
    ASSERT_EQ(got.size(), want.size());
    // One step of difference is allowed for rounding. Left and right alternate, so index 5 is the
    // right side of frame 2.
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1) << "at " << i / 2 << (i % 2 ? " right" : " left");
}

TEST(SampleRender, AMonoSampleIsCentredAtItsGainAndSpeed)
{
    const auto sample = mono({0, 16000, -16000, 8000});
    struct Case {
        const char* what;
        float gain;
        float speed;
        std::vector<double> halves;
    };
    // At speed 0.75 the sample is read at 0, 0.75, 1.5, 2.25, 3 and 3.75. Position 0.75 lies
    // between 0 and 16000 and gives 12000, half of which is 6000; 3.75 has no frame after it, so
    // the last one is held.
    const Case cases[] = {
        {"as made", 1.0f, 1.0f, {0, 8000, -8000, 4000}},
        {"at a gain", 0.5f, 1.0f, {0, 4000, -4000, 2000}},
        {"slower: the frames between are lines between the sample's",
         1.0f, 0.5f, {0, 4000, 8000, 0, -8000, -2000, 4000, 4000}},
        {"faster: every other frame", 1.0f, 2.0f, {0, -8000}},
        {"a quarter slower", 1.0f, 0.75f, {0, 6000, 0, -5000, 4000, 4000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expect_frames(render_for_voice(sample.sample, c.gain, c.speed), both_sides(c.halves));
    }
}

TEST(SampleRender, TooLoudIsClippedNotWrappedAround)
{
    const auto sample = mono({30000, -30000});
    // Half of 30000 at gain 4 is 60000, beyond 16 bits. The lower limit is -32767, the same
    // distance from zero as the upper.
    expect_frames(render_for_voice(sample.sample, 4.0f, 1.0f), {32767, 32767, -32767, -32767});
}

TEST(SampleRender, AStereoSampleKeepsItsSidesAtACentredPan)
{
    Sample<std::int16_t> sample({16000, -8000, 4000, 0}, VOICE_RATE, ALLEGRO_AUDIO_DEPTH_INT16, 2);
    // At the centre each stereo side is scaled by the root of one half, not by one half as mono
    // is: 16000 becomes about 11313.
    const double pan = std::sqrt(0.5) * 32767.0 / 32768.0;
    expect_frames(render_for_voice(sample.sample, 1.0f, 1.0f),
                  {static_cast<std::int16_t>(std::lrint(16000 * pan)), static_cast<std::int16_t>(std::lrint(-8000 * pan)),
                   static_cast<std::int16_t>(std::lrint(4000 * pan)), 0});
}

// The voice plays at its own rate: a sample made at another is read at
// the speed that keeps its pitch.
TEST(SampleRender, ASampleAtHalfTheRateIsReadAtHalfTheStep)
{
    const auto sample = mono({0, 16000}, VOICE_RATE / 2);
    // The step is half a frame, so two frames become four: 0, 8000, 16000 and the last held, each
    // then halved.
    expect_frames(render_for_voice(sample.sample, 1.0f, 1.0f), both_sides({0, 4000, 8000, 8000}));
}

TEST(SampleRender, EightBitAndFloatSamplesSoundAsSixteenBitOnes)
{
    // Unsigned bytes have their zero at 128, so 192 is 64 of 128 above it, the same 0.5 as in the
    // float sample.
    Sample<std::uint8_t> eight({128, 192, 64}, VOICE_RATE, ALLEGRO_AUDIO_DEPTH_UINT8, 1);
    Sample<float> floats({0.0f, 0.5f, -0.5f}, VOICE_RATE, ALLEGRO_AUDIO_DEPTH_FLOAT32, 1);
    const auto want = both_sides({0, 8192, -8192});
    expect_frames(render_for_voice(eight.sample, 1.0f, 1.0f), want);
    expect_frames(render_for_voice(floats.sample, 1.0f, 1.0f), want);
}

TEST(SampleRender, WhatCannotBePlayedComesOutEmpty)
{
    const auto sample = mono({1000, 2000});
    EXPECT_TRUE(render_for_voice(sample.sample, 1.0f, 0.0f).empty()) << "no speed";
    EXPECT_TRUE(render_for_voice(sample.sample, 1.0f, -1.0f).empty()) << "backwards";
    // Three values in three channels make one whole frame, so the result is empty because of the
    // channels and not for want of frames.
    Sample<std::int16_t> three({1, 2, 3}, VOICE_RATE, ALLEGRO_AUDIO_DEPTH_INT16, 3);
    EXPECT_TRUE(render_for_voice(three.sample, 1.0f, 1.0f).empty()) << "three channels";
    // The values are really 16 bits wide; the depth alone must turn the sample away, before any
    // frame is read at the wrong width.
    Sample<std::int16_t> wide({1, 2}, VOICE_RATE, ALLEGRO_AUDIO_DEPTH_INT24, 1);
    EXPECT_TRUE(render_for_voice(wide.sample, 1.0f, 1.0f).empty()) << "24-bit";
}

}  // namespace
