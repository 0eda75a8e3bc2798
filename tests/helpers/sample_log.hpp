#pragma once

// The scripted host's log of sample starts, and the samples by the event
// they sound (view/sounds.cpp); which gain and speed each event plays at is
// tested once, in sounds_test.cpp.

#include <vector>

#include "harness/scripted_host.hpp"

namespace snake {

inline std::vector<SampleStart> samples_of(SampleId sample)
{
    std::vector<SampleStart> found;
    for (const SampleStart& start : host.samples)
        if (start.sample == sample)
            found.push_back(start);
    return found;
}

constexpr SampleId EAT_OR_PICKUP = SAMPLE_S15;
constexpr SampleId CRASH = SAMPLE_S3;
constexpr SampleId LIFE_LOST = SAMPLE_S4;
constexpr SampleId LEVEL_CLEARED = SAMPLE_S5;
constexpr SampleId TIME_UP = SAMPLE_TIME_UP;

}  // namespace snake
