#pragma once

#include <allegro5/allegro.h>

#include <string>

#include "host/pad_mapping.hpp"

// What the window asks of the game while it draws and waits: to close, to
// take a new size, to go full screen; the focus it lost; a gamepad come or
// gone; and the keys that went down. The game polls the keyboard and the
// pads; their events are read, at every poll and flip, only for what a
// poll cannot see: a key that went down and up again in between.

// From now on the window's close button counts as Esc, wherever Esc is
// tested.
void watch_window(ALLEGRO_DISPLAY* watched);
// Once the window is watched and the pads are started: from now on a pad
// plugged in or pulled out is taken on, and wakes a wait.
void watch_gamepads();
// Everything the window asked for since the last look: the close button
// latches, a new size is taken on, F11 switches to full screen and back,
// a pad plugged in or pulled out is taken on.
// True when what the window shows is no longer the picture.
bool handle_window_events();
bool window_close_requested();
// What the close button does, and the request taken back: the player,
// asked what to do with unsaved changes, chose to stay.
void ask_to_close_window();
void withdraw_close_request();
// The keys that went down, and whether the window lost the keyboard focus
// (or was minimised), since the last time these were taken.
HeldKeys take_keys_gone_down();
bool take_focus_lost();
// The printable characters typed since the last call, as UTF-8.
std::string take_typed_text();
// Which mouse buttons went down since the last call (bit 0 the left, bit
// 1 the right): a click quicker than the time between two polls still
// counts; and where in the window the first of them went down.
struct MousePresses {
    int buttons = 0;
    int x = -1;
    int y = -1;
};
MousePresses take_mouse_presses();
// Sleeps until the window or the keyboard has an event to look at, at most
// `seconds`: a wait then answers a key as soon as it goes down. True when
// an event ended it.
bool sleep_until_window_event(double seconds);
