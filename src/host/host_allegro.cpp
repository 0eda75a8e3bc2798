// The host the game ships with: Allegro's clock, keyboard, display and mixer.

#include <allegro5/allegro_audio.h>

#include <algorithm>

#include "host/display.hpp"
#include "host/display_connection.hpp"
#include "host/gamepads.hpp"
#include "host/host.hpp"
#include "host/picture_presenter.hpp"
#include "host/player_keys.hpp"
#include "host/pointer.hpp"
#include "host/samples.hpp"
#include "host/session_signals.hpp"
#include "host/window_events.hpp"

// The keys held as last polled (the keyboard's, the pads' and the
// player's own), the keys that went down since the poll before, and the
// focus lost in between; every key test reads them.
static HeldKeys held;
static HeldKeys pressed;
static bool focus_lost_at_poll = false;
// The pads' part of the keys held, to tell their presses.
static HeldKeys pad_held;
// The mouse and the characters typed, likewise.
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

bool host_idle(double longest, double latest)
{
    return sleep_until_window_event(std::clamp(latest - al_get_time(), 0.0, longest));
}

// Every wait polls, so a window resized, switched or uncovered while the
// game draws nothing shows the picture again at once, at its new size. A
// window whose display is gone has nothing more to ask.
void host_poll_keyboard()
{
    ALLEGRO_KEYBOARD_STATE keyboard;
    al_get_keyboard_state(&keyboard);
    if (!display_lost() && handle_window_events()) {
        present_picture(al_get_backbuffer(display));
        al_flip_display();
    }
    held.reset();
    for (int key = 1; key < ALLEGRO_KEY_MAX; ++key)
        if (al_key_down(&keyboard, key))
            held.set(key);
    // The keyboard says when a key goes down; a pad's buttons are pressed
    // where the poll finds them newly held.
    const HeldKeys pad_held_before = pad_held;
    pad_held.reset();
    read_gamepads(pad_held);
    held |= pad_held;
    add_player_keys(held);
    pressed = take_keys_gone_down() | (pad_held & ~pad_held_before);
    add_player_keys(pressed);
    focus_lost_at_poll = take_focus_lost();
    pointer = display_lost() ? PointerState{} : read_pointer(display);
    typed_text = take_typed_text();
}

// The close button, a signal and a lost display all leave as Esc does.
bool host_key_down(int keycode)
{
    if (keycode == ALLEGRO_KEY_ESCAPE && (window_close_requested() || session_ending()))
        return true;
    return keycode > 0 && keycode < ALLEGRO_KEY_MAX && held.test(keycode);
}

bool host_key_pressed(int keycode) { return keycode > 0 && keycode < ALLEGRO_KEY_MAX && pressed.test(keycode); }

bool host_focus_lost() { return focus_lost_at_poll; }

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

void host_play_sample(SampleId sample, float gain, float speed) { start_sample(sample, gain, speed); }

void host_set_sound_volume(float volume) { set_sound_volume(volume); }
