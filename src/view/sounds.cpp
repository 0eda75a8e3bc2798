#include "view/sounds.hpp"

#include "host/host.hpp"

// The eat and pick-up sounds share one bright sample, slowed down to two
// different depths.
struct SoundSample {
    SampleId sample;
    float gain;
    float speed;
};

// In the order of SoundEvent.
constexpr SoundSample SOUND_SAMPLES[] = {
    {SAMPLE_S15, 0.6f, 0.3f},      // SOUND_EAT
    {SAMPLE_S15, 0.3f, 0.4f},      // SOUND_PICKUP
    {SAMPLE_S3, 1.0f, 1.3f},       // SOUND_CRASH
    {SAMPLE_S5, 1.0f, 1.0f},       // SOUND_LEVEL_CLEARED
    {SAMPLE_TIME_UP, 1.0f, 1.0f},  // SOUND_TIME_UP
    {SAMPLE_S4, 1.3f, 0.7f},       // SOUND_LIFE_LOST
};

void play_sound(SoundEvent sound)
{
    const SoundSample& played = SOUND_SAMPLES[sound];
    host_play_sample(played.sample, played.gain, played.speed);
}
