#pragma once

#include "host/pad_mapping.hpp"

// The pads Allegro's joystick driver sees, read into the keys they stand
// for. A pad plugged in or pulled out is taken on when the driver reports
// it (the window's event queue hears the driver, host/window_events).

// No pads is no error: the game plays from the keyboard.
void start_gamepads();
// The driver has seen a pad come or go.
void reconfigure_gamepads();
// Adds the keys every connected pad holds to `keys`, the second's
// directions player 2's while two play (host/two_player_keys).
void read_gamepads(HeldKeys& keys);
bool gamepad_connected();
