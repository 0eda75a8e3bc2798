// The host the game ships with: Allegro's clock, keyboard, display and mixer.

#include <allegro5/allegro_audio.h>

#include "host/display.hpp"
#include "host/display_connection.hpp"
#include "host/gamepads.hpp"
#include "host/host.hpp"
#include "host/picture_presenter.hpp"
#include "host/pointer.hpp"
#include "host/samples.hpp"
#include "host/session_signals.hpp"
#include "host/window_events.hpp"

// The keyboard and the pads' keys as last polled; every key test reads
// them. The mouse and the characters typed, likewise.
static ALLEGRO_KEYBOARD_STATE keyboard;
static HeldKeys pad_keys;
static PointerState pointer;
static std::string typed_text;

double host_time() { return al_get_time(); }

// A sleep wakes a little late, never early, so the moment is met to a
// fraction of a millisecond without spinning.
void host_wait_until(double moment)
{
    for (double now = al_get_time(); now < moment; now = al_get_time())
        al_rest(moment - now);
}

void host_idle(double seconds) { sleep_until_window_event(seconds); }

// Every wait polls, so a window resized, switched or uncovered while the
// game draws nothing shows the picture again at once, at its new size. A
// window whose display is gone has nothing more to ask.
void host_poll_keyboard()
{
    al_get_keyboard_state(&keyboard);
    if (!display_lost() && handle_window_events()) {
        present_picture(al_get_backbuffer(display));
        al_flip_display();
    }
    pad_keys.reset();
    read_gamepads(pad_keys);
    pointer = display_lost() ? PointerState{} : read_pointer(display);
    typed_text = take_typed_text();
}

// The close button, a signal and a lost display all leave as Esc does.
bool host_key_down(int keycode)
{
    if (keycode == ALLEGRO_KEY_ESCAPE && (window_close_requested() || session_ending()))
        return true;
    return al_key_down(&keyboard, keycode) || pad_keys.test(keycode);
}

bool host_gamepad_connected() { return gamepad_connected(); }

PointerState host_pointer() { return pointer; }

const std::string& host_typed_text() { return typed_text; }

// The back buffer is drawn whole at every flip, whatever the driver left in
// it, unless the game drew straight into it. Nothing is sent to a server
// that is gone.
void host_flip()
{
    if (display_lost())
        return;
    handle_window_events();
    ALLEGRO_BITMAP* const back_buffer = al_get_backbuffer(display);
    present_picture(back_buffer);
    al_flip_display();
    picture_flipped(back_buffer);
}

void host_play_sample(SampleId sample, float gain, float speed)
{
    if (ALLEGRO_SAMPLE* playable = playable_sample(sample))
        al_play_sample(playable, gain, 0.0f, speed, ALLEGRO_PLAYMODE_ONCE, nullptr);
}
