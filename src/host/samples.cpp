#include "host/samples.hpp"

#include <allegro5/allegro_acodec.h>

#include <algorithm>

#include "host/sound_server.hpp"

// At most five samples sound at once; a sixth start is not heard.
constexpr int SAMPLE_SLOTS = 5;

// The drivers move the voice's sound in buffers counted in frames (Allegro's
// OpenAL driver keeps four of 1024 queued, and a new sound joins behind
// them). At twice the samples' own 44100 frames a second the same buffers
// hold half the time; the mixer makes the frames in between from the
// samples.
constexpr unsigned int VOICE_FREQUENCY = 88200;

// Allegro's drivers feed the sound device with whatever the mixer makes,
// silence included, for as long as the mixer is attached to the voice (its
// OpenAL driver looks for a free buffer every millisecond to do it), so the
// mixer is attached from a sample's start until the silence after it. What
// the driver and the device have queued still plays after the mixer is done
// with a sample: the silence comes this long after the last sample's end.
// (Allegro's PulseAudio driver plays out what the server holds before its
// voice stops, some 50 ms the game waits for: hence the rest only where
// nothing new is on screen.)
constexpr double QUEUED_SOUND = 0.25;

static bool sound_on = false;
static bool voice_attached = false;
// When the last sample started has been heard to its end.
static double silent_from = 0.0;

// Made the default voice and mixer, the sample slots go to them; a voice
// the driver refuses at that rate leaves the slots to Allegro's own.
static void make_quick_voice()
{
    ALLEGRO_VOICE* voice = al_create_voice(VOICE_FREQUENCY, ALLEGRO_AUDIO_DEPTH_INT16, ALLEGRO_CHANNEL_CONF_2);
    ALLEGRO_MIXER* mixer = al_create_mixer(VOICE_FREQUENCY, ALLEGRO_AUDIO_DEPTH_FLOAT32, ALLEGRO_CHANNEL_CONF_2);
    if (voice && mixer && al_attach_mixer_to_voice(mixer, voice)) {
        al_set_default_voice(voice);
        al_set_default_mixer(mixer);
        return;
    }
    if (mixer)
        al_destroy_mixer(mixer);
    if (voice)
        al_destroy_voice(voice);
}

// Debian's Allegro asserts when samples are reserved without an audio
// driver, so the reservation is made only once the driver is there. The
// codecs go in either way: the samples are loaded, and checked, even when
// nothing can be heard.
void start_sound()
{
    ask_for_quick_sound();
    const bool audio = al_install_audio();
    al_init_acodec_addon();
    if (audio)
        make_quick_voice();
    sound_on = audio && al_reserve_samples(SAMPLE_SLOTS);
    voice_attached = sound_on;
    silent_from = 0.0;
}

// None while the game is silent or when its file did not load.
static ALLEGRO_SAMPLE* playable_sample(SampleId id)
{
    if (!sound_on || id < 0 || id >= SAMPLE_COUNT)
        return nullptr;
    return *SAMPLE_FILES[id].loaded;
}

// The sound plays in real time, whatever the step clock: its own clock
// tells when it has been heard.
void start_sample(SampleId id, float gain, float speed)
{
    ALLEGRO_SAMPLE* const sample = playable_sample(id);
    if (!sample || speed <= 0.0f)
        return;
    if (!voice_attached)
        voice_attached = al_attach_mixer_to_voice(al_get_default_mixer(), al_get_default_voice());
    if (!al_play_sample(sample, gain, 0.0f, speed, ALLEGRO_PLAYMODE_ONCE, nullptr))
        return;
    const double heard_for = al_get_sample_length(sample) / (al_get_sample_frequency(sample) * speed);
    silent_from = std::max(silent_from, al_get_time() + heard_for + QUEUED_SOUND);
}

void rest_sound_when_silent()
{
    if (voice_attached && al_get_time() >= silent_from) {
        al_detach_voice(al_get_default_voice());
        voice_attached = false;
    }
}

void set_sound_volume(float volume)
{
    if (ALLEGRO_MIXER* mixer = sound_on ? al_get_default_mixer() : nullptr)
        al_set_mixer_gain(mixer, volume);
}
