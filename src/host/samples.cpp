#include "host/samples.hpp"

#include <allegro5/allegro_acodec.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "host/sample_render.hpp"

// At most five samples sound at once; a sixth start is not heard.
constexpr int SAMPLE_SLOTS = 5;

// A slot is a voice of the driver's with the one sound it plays, made
// ready by render_for_voice. Playing a sample straight on a voice, rather
// than through a mixer, leaves nothing queued ahead of it: Allegro's
// drivers keep buffers of a mixer's output queued (its OpenAL driver four
// of 1024 frames), which held a sound back three or four frames of the
// game after its event. A voice with nothing to play costs nothing either,
// where a mixer keeps its driver mixing silence (its OpenAL driver looked
// for a free buffer every millisecond to do it).
struct Slot {
    ALLEGRO_VOICE* voice = nullptr;
    ALLEGRO_SAMPLE_INSTANCE* instance = nullptr;
    ALLEGRO_SAMPLE* sound = nullptr;
    // The sound's frames, which a driver may read while the voice plays.
    std::vector<std::int16_t> frames;
    // When the device has surely played the sound out.
    double played_out_at = 0.0;
};

static Slot slots[SAMPLE_SLOTS];
static int slot_count = 0;
static float sound_volume = 1.0f;

// Allegro's own PulseAudio driver, which it would pick first on a desktop
// with a sound server, opens a stream of the server's for each voice and
// lets a voice go only once the server has played it out: five voices
// there left sounds unheard in a play's first seconds and held the game
// for as long as a stop took. OpenAL Soft speaks to the sound server, or
// to the device, through one stream of its own, and plays each voice as
// one of its sources; so Allegro's OpenAL driver is asked for first,
// unless the player's allegro5.cfg names a driver, and Allegro picks as it
// would where OpenAL has no device.
static bool install_audio()
{
    ALLEGRO_CONFIG* const config = al_get_system_config();
    const char* const asked = al_get_config_value(config, "audio", "driver");
    if (asked && std::strcmp(asked, "default") != 0)
        return al_install_audio();
    al_set_config_value(config, "audio", "driver", "openal");
    const bool installed = al_install_audio();
    al_set_config_value(config, "audio", "driver", asked ? asked : "default");
    return installed || al_install_audio();
}

// Debian's Allegro asserts when voices are asked for without an audio
// driver, so they are made only once the driver is there. The codecs go in
// either way: the samples are loaded, and checked, even when nothing can be
// heard.
void start_sound()
{
    const bool audio = install_audio();
    al_init_acodec_addon();
    slot_count = 0;
    sound_volume = 1.0f;
    for (Slot& slot : slots)
        slot = Slot{};
    if (!audio)
        return;
    for (Slot& slot : slots) {
        slot.voice = al_create_voice(VOICE_RATE, ALLEGRO_AUDIO_DEPTH_INT16, ALLEGRO_CHANNEL_CONF_2);
        slot.instance = slot.voice ? al_create_sample_instance(nullptr) : nullptr;
        if (!slot.instance) {
            if (slot.voice)
                al_destroy_voice(slot.voice);
            slot = Slot{};
            return;
        }
        ++slot_count;
    }
}

bool sound_heard() { return slot_count > 0; }

// None while the game is silent or when its file did not load.
static ALLEGRO_SAMPLE* playable_sample(SampleId id)
{
    if (slot_count == 0 || id < 0 || id >= SAMPLE_COUNT)
        return nullptr;
    return *SAMPLE_FILES[id].loaded;
}

// Allegro's PulseAudio driver says a voice no longer plays once it has
// handed the server the sound's last frames, and lets go of it only when
// the server has played them (some 50 ms on): a voice let go of before
// that holds the game until then. So a slot whose sound has surely been
// played out is taken first, and one that merely plays no more only when
// there is no other.
constexpr double PLAYED_OUT_BY_DEVICE = 0.25;

static Slot* free_slot()
{
    const double now = al_get_time();
    Slot* merely_done = nullptr;
    for (int i = 0; i < slot_count; ++i) {
        if (al_get_voice_playing(slots[i].voice))
            continue;
        if (now >= slots[i].played_out_at)
            return &slots[i];
        if (!merely_done)
            merely_done = &slots[i];
    }
    return merely_done;
}

// The voice lets go of the sound it played before its frames are made anew.
static void empty_slot(Slot& slot)
{
    al_detach_voice(slot.voice);
    al_set_sample(slot.instance, nullptr);
    if (slot.sound)
        al_destroy_sample(slot.sound);
    slot.sound = nullptr;
}

// The sound plays in real time, whatever the step clock: its voice stops
// at its end.
void start_sample(SampleId id, float gain, float speed)
{
    ALLEGRO_SAMPLE* const sample = playable_sample(id);
    if (!sample || sound_volume <= 0.0f)
        return;
    Slot* const slot = free_slot();
    if (!slot)
        return;
    empty_slot(*slot);
    slot->frames = render_for_voice(frames_of(sample), gain * sound_volume, speed);
    if (slot->frames.empty())
        return;
    slot->sound = al_create_sample(slot->frames.data(), static_cast<unsigned int>(slot->frames.size() / 2),
                                   VOICE_RATE, ALLEGRO_AUDIO_DEPTH_INT16, ALLEGRO_CHANNEL_CONF_2, false);
    if (!slot->sound || !al_set_sample(slot->instance, slot->sound))
        return;
    al_set_sample_instance_playmode(slot->instance, ALLEGRO_PLAYMODE_ONCE);
    al_set_sample_instance_playing(slot->instance, true);
    if (al_attach_sample_instance_to_voice(slot->instance, slot->voice))
        slot->played_out_at = al_get_time() + static_cast<double>(slot->frames.size() / 2) / VOICE_RATE +
                               PLAYED_OUT_BY_DEVICE;
}

int sounds_playing()
{
    int playing = 0;
    for (int i = 0; i < slot_count; ++i)
        playing += al_get_voice_playing(slots[i].voice);
    return playing;
}

// A sound keeps the volume it started with; silence stops every sound at
// once.
void set_sound_volume(float volume)
{
    sound_volume = volume;
    if (volume > 0.0f)
        return;
    for (int i = 0; i < slot_count; ++i)
        empty_slot(slots[i]);
}
