#include "host/samples.hpp"

#include <allegro5/allegro_acodec.h>

// At most five samples sound at once; a sixth start is not heard.
constexpr int SAMPLE_SLOTS = 5;

static bool sound_on = false;

// Debian's Allegro asserts when samples are reserved without an audio
// driver, so the reservation is made only once the driver is there. The
// codecs go in either way: the samples are loaded, and checked, even when
// nothing can be heard.
void start_sound()
{
    const bool audio = al_install_audio();
    al_init_acodec_addon();
    sound_on = audio && al_reserve_samples(SAMPLE_SLOTS);
}

ALLEGRO_SAMPLE* playable_sample(SampleId id)
{
    if (!sound_on || id < 0 || id >= SAMPLE_COUNT)
        return nullptr;
    return *SAMPLE_FILES[id].loaded;
}

void set_sound_volume(float volume)
{
    if (ALLEGRO_MIXER* mixer = sound_on ? al_get_default_mixer() : nullptr)
        al_set_mixer_gain(mixer, volume);
}
