#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "harness/scripted_host.hpp"
#include "helpers/sample_log.hpp"
#include "view/sounds.hpp"

namespace {

using namespace snake;

// Each sound event starts its own sample once, at its own gain and speed;
// eating and picking up share a bright sample slowed down to two depths.
TEST(Sounds, EachEventStartsItsSampleOnceAtItsGainAndSpeed)
{
    struct Case {
        SoundEvent play;
        SampleId sample;
        float gain;
        float speed;
    };
    const Case cases[] = {
        {SOUND_EAT, SAMPLE_S15, 0.6f, 0.3f},       {SOUND_PICKUP, SAMPLE_S15, 0.3f, 0.4f},
        {SOUND_CRASH, SAMPLE_S3, 1.0f, 1.3f},      {SOUND_LEVEL_CLEARED, SAMPLE_S5, 1.0f, 1.0f},
        {SOUND_TIME_UP, SAMPLE_TIME_UP, 1.0f, 1.0f}, {SOUND_LIFE_LOST, SAMPLE_S4, 1.3f, 0.7f},
    };
    ASSERT_EQ(std::size(cases), std::size(SOUND_EVENTS)) << "every event has its row";
    std::set<std::tuple<int, float, float>> distinct;
    for (const Case& c : cases) {
        reset_host();
        play_sound(c.play);
        ASSERT_EQ(host.samples.size(), 1u);
        const SampleStart& start = host.samples[0];
        EXPECT_EQ(start.sample, c.sample);
        EXPECT_FLOAT_EQ(start.gain, c.gain);
        EXPECT_FLOAT_EQ(start.speed, c.speed);
        distinct.insert({c.sample, c.gain, c.speed});
    }
    EXPECT_EQ(distinct.size(), std::size(cases)) << "every event sounds its own way";
}

}  // namespace
