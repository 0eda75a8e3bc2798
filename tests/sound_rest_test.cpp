// Silence costs nothing: the sound driver works from a sample's start until
// the sample has been heard, and rests the rest of the time. Played through
// Allegro's own OpenAL driver on OpenAL Soft's silent device, which every
// machine has.

#include <allegro5/allegro_audio.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "harness/headless.hpp"
#include "host/samples.hpp"

// Allegro's OpenAL driver joins its thread when its voice stops but never
// frees its record of it, a couple of hundred bytes each rest; the leak
// check of the sanitizer build is told so (the real game's runs under it
// say the same, tests/e2e/window_leaks.supp).
extern "C" const char* __lsan_default_suppressions() { return "leak:al_create_thread\n"; }

namespace {

// The driver is at work while the default voice plays the mixer.
bool driver_at_work() { return al_get_voice_playing(al_get_default_voice()); }

// Past a sample's end: what the driver and the device had queued of it has
// been heard too.
constexpr double HEARD_OUT = 0.4;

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

TEST_F(SilentDevice, TheDriverRestsInSilenceAndWorksFromAStartUntilItIsHeard)
{
    ASSERT_NE(al_get_default_mixer(), nullptr) << "no silent device";
    ASSERT_TRUE(driver_at_work()) << "at the start";
    rest_sound_when_silent();
    EXPECT_FALSE(driver_at_work()) << "nothing sounds";

    const double length = heard_for(SAMPLE_S3, 1.3f);
    start_sample(SAMPLE_S3, 1.0f, 1.3f);
    EXPECT_TRUE(driver_at_work()) << "woken by the start";
    al_rest(length);
    rest_sound_when_silent();
    EXPECT_TRUE(driver_at_work()) << "what the driver queued still plays";
    // A longer sound, started as the first ends, keeps it at work until it
    // too has been heard.
    const double second_length = heard_for(SAMPLE_S5, 1.0f);
    ASSERT_GT(second_length, 1.0);
    start_sample(SAMPLE_S5, 1.0f, 1.0f);
    al_rest(1.0);
    rest_sound_when_silent();
    EXPECT_TRUE(driver_at_work()) << "the second sound still plays";
    al_rest(second_length - 1.0 + HEARD_OUT);
    rest_sound_when_silent();
    EXPECT_FALSE(driver_at_work()) << "both heard";

    start_sample(SAMPLE_S15, 0.6f, 0.3f);
    EXPECT_TRUE(driver_at_work()) << "woken again";
}

// The volume a player sets is the default mixer's gain, which rests with
// the driver and is there when it wakes.
TEST_F(SilentDevice, TheMixerKeepsItsGainThroughARest)
{
    ALLEGRO_MIXER* const mixer = al_get_default_mixer();
    ASSERT_NE(mixer, nullptr);
    ASSERT_TRUE(al_set_mixer_gain(mixer, 0.4f));
    rest_sound_when_silent();
    ASSERT_FALSE(driver_at_work());
    start_sample(SAMPLE_S3, 1.0f, 1.0f);
    EXPECT_TRUE(driver_at_work());
    EXPECT_EQ(al_get_default_mixer(), mixer);
    EXPECT_FLOAT_EQ(al_get_mixer_gain(mixer), 0.4f);
}

// With every slot busy a start is not heard, and does not keep the driver
// at work past the sounds that are.
TEST_F(SilentDevice, AStartNotHeardKeepsTheDriverNoLonger)
{
    const double length = heard_for(SAMPLE_S5, 1.0f);
    ASSERT_GT(length, 1.0);
    for (int slot = 0; slot < 5; ++slot)
        start_sample(SAMPLE_S5, 1.0f, 1.0f);
    al_rest(0.5);
    start_sample(SAMPLE_S5, 1.0f, 1.0f);
    al_rest(length - 0.5 + HEARD_OUT);
    rest_sound_when_silent();
    EXPECT_FALSE(driver_at_work()) << "as if the sixth had not been started";
}

}  // namespace
