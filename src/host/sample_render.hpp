#pragma once

#include <allegro5/allegro_audio.h>

#include <cstdint>
#include <vector>

// Each sound the game starts is made ready for a voice of its own: the
// driver then plays it from its first frame at the next moment it mixes,
// with nothing queued before it. A voice plays its data as it stands, so
// the gain, the speed and the volume are made part of the data here, the
// way Allegro's mixer would apply them: centred (each side a half of a
// mono frame), its frames read at `speed` with linear interpolation, at the
// voice's rate, in 16-bit stereo.
constexpr unsigned int VOICE_RATE = 44100;

// A sample's frames as they lie in memory.
struct SampleFrames {
    const void* data;
    ALLEGRO_AUDIO_DEPTH depth;
    int channels;
    unsigned int length;
    unsigned int rate;
};

SampleFrames frames_of(const ALLEGRO_SAMPLE* sample);

// Interleaved left and right; empty for frames whose depth is not one the
// game's files come in (16-bit, 8-bit or float) or whose channels are more
// than two, or for a speed that is not above 0.
std::vector<std::int16_t> render_for_voice(const SampleFrames& sample, float gain, float speed);

// A frame on one channel, as a float from -1 to 1; 0 for a depth the
// game's files do not come in.
float sample_value(const SampleFrames& sample, unsigned int frame, int channel);
