#pragma once

#include <allegro5/allegro.h>

#include <string>

#include "host/clock.hpp"
#include "host/samples.hpp"

// Every way the game touches the machine beyond drawing: the clock, the
// pacing's sleeps, the waits' idling, the keyboard poll (gamepads and the
// player's own keys included), key tests, the window's focus, the flip,
// starting a sample and the sound's volume. The game links one
// implementation: the real one, host/host_allegro.cpp, or the scripted one
// the tests drive frame by frame. The polled key sets and the clock readings are then the only
// inputs of a play, so a recorded script replays it. Everything else a host
// could need (the window, its events, the samples, the pictures) lives
// beside it in host/ and is shared by every implementation.

// Sleeps until the clock has reached `moment`, neither sooner nor much
// later (the step clock's rests and the flips' pacing: host/frame_pacing).
void host_wait_until(double moment);
// Sleeps between two polls of a wait, or before a frame's late poll, until
// the keyboard, a pad or the window has news: at most `longest`, and not
// past the moment `latest` (where something the wait shows changes with
// time alone). True when news ended it.
bool host_idle(double longest, double latest);
// Polls the keyboard and every gamepad: a pad's buttons and directions
// count as the keys they stand for (host/pad_mapping), seen exactly where
// a key would be.
void host_poll_keyboard();
bool host_key_down(int keycode);
// Whether the key went down since the poll before the last one, even if it
// is up again: a tap shorter than a frame is seen here when the polled
// state has already lost it.
bool host_key_pressed(int keycode);
// Whether the window lost the keyboard focus (or was minimised) since the
// poll before the last one.
bool host_focus_lost();
// Whether a gamepad was connected at the last poll.
bool host_gamepad_connected();
// The mouse as the last poll found it, for the level editor (play never
// reads it): where it points in the picture's own pixels, wherever the
// window shows the picture and at whatever size (off the picture, or off
// the window, it is outside 0..1019 x 0..699), and which buttons are down.
struct PointerState {
    int x = -1;
    int y = -1;
    bool left = false;
    bool right = false;
    // Where the first button that went down since the poll before went
    // down, -1 when none did: a poll that comes late (after a slow picture)
    // finds the mouse moved on, and a stroke starts where it was pressed.
    int pressed_x = -1;
    int pressed_y = -1;
};
PointerState host_pointer();
// What was typed on the keyboard between the last two polls, as UTF-8,
// printable characters only: the names the editor asks for.
const std::string& host_typed_text();
// Shows the picture finished last in the window, scaled to it
// (host/picture_presenter), and flips. The game calls it through
// host/frame_pacing, which paces it.
void host_flip();
// Fire and forget, centred, played once.
void host_play_sample(SampleId sample, float gain, float speed);
// Every sample from now on, and those sounding, at this share of its own
// gain: 0 is silence, 1 the samples as made.
void host_set_sound_volume(float volume);
