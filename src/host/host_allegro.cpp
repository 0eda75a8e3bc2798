// The host the game ships with: Allegro's clock, keyboard, display and mixer.

#include "host/host_allegro.hpp"

#include <allegro5/allegro_audio.h>

#include "host/game_window.hpp"
#include "host/rest_until.hpp"
#include "view/assets.hpp"
#include "host/host.hpp"
#include "host/picture_presenter.hpp"

static ALLEGRO_DISPLAY* window = nullptr;
static ALLEGRO_EVENT_QUEUE* window_events = nullptr;
static bool close_requested = false;
static bool sound_enabled = false;

void host_watch_display(ALLEGRO_DISPLAY* watched)
{
    window = watched;
    window_events = al_create_event_queue();
    if (!window_events)
        return;
    al_register_event_source(window_events, al_get_display_event_source(watched));
    // Only for F11: the game itself polls the keyboard and never reads its
    // events.
    if (al_is_keyboard_installed())
        al_register_event_source(window_events, al_get_keyboard_event_source());
}

void host_enable_sound() { sound_enabled = true; }

double host_time() { return al_get_time(); }

void host_rest(double seconds) { al_rest(seconds); }

void host_wait_until(double moment) { rest_until(moment); }

// What the window asked for since the last look: the close button latches
// like a held Esc; a new size is taken on; F11 switches to full screen and
// back. True when what the window shows is no longer the picture.
static bool handle_window_events()
{
    bool repaint = false;
    ALLEGRO_EVENT event;
    while (window_events && al_get_next_event(window_events, &event)) {
        switch (event.type) {
        case ALLEGRO_EVENT_DISPLAY_CLOSE:
            close_requested = true;
            break;
        case ALLEGRO_EVENT_DISPLAY_RESIZE:
            al_acknowledge_resize(window);
            repaint = true;
            break;
        case ALLEGRO_EVENT_DISPLAY_EXPOSE:
        case ALLEGRO_EVENT_DISPLAY_SWITCH_IN:
            repaint = true;
            break;
        case ALLEGRO_EVENT_KEY_DOWN:
            if (event.keyboard.keycode == ALLEGRO_KEY_F11) {
                toggle_full_screen(window);
                repaint = true;
            }
            break;
        default:
            break;
        }
    }
    return repaint;
}

// Every wait polls, so a window resized, switched or uncovered while the
// game draws nothing shows the picture again at once, at its new size.
void host_poll_keyboard()
{
    al_get_keyboard_state(&keyboard);
    if (handle_window_events()) {
        present_shown_picture(al_get_backbuffer(window));
        al_flip_display();
    }
}

bool host_key_down(int keycode)
{
    if (keycode == ALLEGRO_KEY_ESCAPE && close_requested)
        return true;
    return al_key_down(&keyboard, keycode);
}

// The back buffer is drawn whole at every flip, whatever the driver left in
// it.
void host_flip()
{
    handle_window_events();
    present_picture(al_get_backbuffer(window));
    al_flip_display();
}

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
