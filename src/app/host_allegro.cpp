// The host the game ships with: Allegro's clock, keyboard, display and mixer.

#include "app/host_allegro.hpp"

#include <allegro5/allegro_audio.h>

#include "view/assets.hpp"
#include "view/host.hpp"

static ALLEGRO_EVENT_QUEUE* display_events = nullptr;
static bool close_requested = false;
static bool sound_enabled = false;

void host_watch_display(ALLEGRO_DISPLAY* watched)
{
    display_events = al_create_event_queue();
    if (display_events)
        al_register_event_source(display_events, al_get_display_event_source(watched));
}

void host_enable_sound() { sound_enabled = true; }

double host_time() { return al_get_time(); }

void host_rest(double seconds) { al_rest(seconds); }

// The game polls and never reads key events; the queue only carries the
// close button, which then latches like a held Esc.
void host_poll_keyboard()
{
    al_get_keyboard_state(&keyboard);
    ALLEGRO_EVENT event;
    while (display_events && al_get_next_event(display_events, &event)) {
        if (event.type == ALLEGRO_EVENT_DISPLAY_CLOSE)
            close_requested = true;
    }
}

bool host_key_down(int keycode)
{
    if (keycode == ALLEGRO_KEY_ESCAPE && close_requested)
        return true;
    return al_key_down(&keyboard, keycode);
}

void host_flip() { al_flip_display(); }

static ALLEGRO_SAMPLE* sample_of(SampleId sample)
{
    switch (sample) {
    case SAMPLE_TIME_UP: return sample_time_up;
    case SAMPLE_S15: return sample_s15;
    case SAMPLE_S3: return sample_s3;
    case SAMPLE_S4: return sample_s4;
    case SAMPLE_S5: return sample_s5;
    case SAMPLE_COUNT: break;
    }
    return nullptr;
}

void host_play_sample(SampleId sample, float gain, float speed)
{
    ALLEGRO_SAMPLE* loaded = sample_of(sample);
    if (sound_enabled && loaded)
        al_play_sample(loaded, gain, 0.0f, speed, ALLEGRO_PLAYMODE_ONCE, nullptr);
}
