#pragma once

#include <allegro5/allegro_audio.h>

// Every sample the game plays: its id, the file start-up loads it from and
// the global it is kept in. A new sound is an id, a global and a row here,
// and an event in view/sounds.cpp.

enum SampleId : int {
    SAMPLE_TIME_UP = 0,
    SAMPLE_S15 = 1,
    SAMPLE_S3 = 2,
    SAMPLE_S4 = 3,
    SAMPLE_S5 = 4,
    SAMPLE_COUNT = 5,
};

// Loaded once at start-up and kept for the whole run.
inline ALLEGRO_SAMPLE* sample_time_up = nullptr;
inline ALLEGRO_SAMPLE* sample_s15 = nullptr;
inline ALLEGRO_SAMPLE* sample_s3 = nullptr;
inline ALLEGRO_SAMPLE* sample_s4 = nullptr;
inline ALLEGRO_SAMPLE* sample_s5 = nullptr;

struct SampleFile {
    SampleId id;
    const char* file;
    ALLEGRO_SAMPLE** loaded;
};

// In the order start-up loads them, which is the order of the ids.
inline constexpr SampleFile SAMPLE_FILES[SAMPLE_COUNT] = {
    {SAMPLE_TIME_UP, "media/brakczasu.wav", &sample_time_up},
    {SAMPLE_S15, "media/s15.ogg", &sample_s15},
    {SAMPLE_S3, "media/s3.wav", &sample_s3},
    {SAMPLE_S4, "media/s4.wav", &sample_s4},
    {SAMPLE_S5, "media/s5.wav", &sample_s5},
};

constexpr bool rows_follow_ids()
{
    for (int id = 0; id < SAMPLE_COUNT; ++id) {
        if (SAMPLE_FILES[id].id != id)
            return false;
    }
    return true;
}
static_assert(rows_follow_ids(), "the row of a sample is found by its id");

// The audio driver, the codecs and the sample slots. Without a driver the
// game plays silently: the samples are still loaded, and checked, but none
// is ever started.
void start_sound();
// Starts `id` on a free slot, centred, played once; with every slot busy it
// is not heard.
void start_sample(SampleId id, float gain, float speed);
// Once every sample started has been heard, the sound driver rests (the
// default voice stops) until the next start wakes it; nothing of the
// default mixer changes meanwhile, its gain included. Asked only where the
// screen has nothing new to show (a wait, a frame that keeps its picture):
// a driver may take a moment to play out what it holds before it rests.
void rest_sound_when_silent();
// The mixer's gain, over every sample: 0 is silence, 1 the samples as made.
void set_sound_volume(float volume);
