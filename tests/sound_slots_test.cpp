// Each sound on a voice of its own, played through Allegro's own OpenAL
// driver on OpenAL Soft's silent device, which every machine has: a voice
// plays from a sound's start until it has been heard, five at most, and
// silence asks nothing of the game's sound.

#include <allegro5/allegro_audio.h>
#include <dirent.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "host/samples.hpp"

namespace {

// Past a sound's end: the device has mixed it out.
constexpr double HEARD_OUT = 0.3;

// The process's threads, the sound library's own included.
int thread_count()
{
    int threads = 0;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (const dirent* entry = readdir(tasks))
            threads += entry->d_name[0] != '.';
        closedir(tasks);
    }
    return threads;
}

struct SilentDevice : testing::Test {
    ALLEGRO_SAMPLE* kept[SAMPLE_COUNT] = {};

    SilentDevice()
    {
        setenv("ALSOFT_DRIVERS", "null", 1);
        al_set_config_value(al_get_system_config(), "audio", "driver", "openal");
        start_sound();
        for (const SampleFile& row : SAMPLE_FILES) {
            kept[row.id] = *row.loaded;
            *row.loaded = al_load_sample((std::string(GLIDORA_SOURCE_DIR) + "/" + row.file).c_str());
        }
    }
    ~SilentDevice() override
    {
        al_uninstall_audio();
        for (const SampleFile& row : SAMPLE_FILES)
            *row.loaded = kept[row.id];
    }

    // How long a sample sounds at `speed`.
    static double heard_for(SampleId id, float speed)
    {
        ALLEGRO_SAMPLE* sample = *SAMPLE_FILES[id].loaded;
        return al_get_sample_length(sample) / (al_get_sample_frequency(sample) * speed);
    }
};

// A mixer kept its driver's thread at work for as long as it was attached,
// silence included; a sound on its own voice brings no thread of its own.
TEST_F(SilentDevice, ASoundIsHeardToItsEndAndSilenceAsksForNothing)
{
    ASSERT_TRUE(sound_heard()) << "no silent device";
    EXPECT_EQ(sounds_playing(), 0) << "at the start";
    const int threads_in_silence = thread_count();

    start_sample(SAMPLE_S3, 1.0f, 1.3f);
    EXPECT_EQ(sounds_playing(), 1);
    EXPECT_EQ(thread_count(), threads_in_silence) << "while it sounds";
    al_rest(heard_for(SAMPLE_S3, 1.3f) / 2);
    EXPECT_EQ(sounds_playing(), 1) << "halfway";
    al_rest(heard_for(SAMPLE_S3, 1.3f) / 2 + HEARD_OUT);
    EXPECT_EQ(sounds_playing(), 0) << "heard to its end";

    // A slot is played again: the sound before it is let go.
    for (int again = 0; again < 3; ++again)
        start_sample(SAMPLE_S15, 0.6f, 0.3f);
    EXPECT_EQ(sounds_playing(), 3);
    EXPECT_EQ(thread_count(), threads_in_silence);
}

TEST_F(SilentDevice, FiveSoundsAtOnceAndASixthIsNotHeard)
{
    const double length = heard_for(SAMPLE_S5, 1.0f);
    ASSERT_GT(length, 1.0);
    for (int slot = 0; slot < 5; ++slot)
        start_sample(SAMPLE_S5, 1.0f, 1.0f);
    EXPECT_EQ(sounds_playing(), 5);
    start_sample(SAMPLE_S3, 1.0f, 1.0f);
    EXPECT_EQ(sounds_playing(), 5) << "no sound was cut for the sixth";
    al_rest(length + HEARD_OUT);
    EXPECT_EQ(sounds_playing(), 0) << "as if the sixth had not been started";
    start_sample(SAMPLE_S3, 1.0f, 1.0f);
    EXPECT_EQ(sounds_playing(), 1) << "a slot is free again";
}

// Muting silences what sounds at once; a volume above 0 is heard again
// from the next start.
TEST_F(SilentDevice, NoVolumeStopsEverySoundAndStartsNone)
{
    start_sample(SAMPLE_S5, 1.0f, 1.0f);
    start_sample(SAMPLE_S4, 1.3f, 0.7f);
    ASSERT_EQ(sounds_playing(), 2);
    set_sound_volume(0.0f);
    EXPECT_EQ(sounds_playing(), 0) << "muted";
    start_sample(SAMPLE_S5, 1.0f, 1.0f);
    EXPECT_EQ(sounds_playing(), 0) << "started while muted";
    set_sound_volume(0.4f);
    start_sample(SAMPLE_S5, 1.0f, 1.0f);
    EXPECT_EQ(sounds_playing(), 1) << "at a volume again";
}

}  // namespace
