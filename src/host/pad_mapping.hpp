#pragma once

#include <allegro5/allegro.h>
#include <linux/input-event-codes.h>

#include <bitset>

// A gamepad speaks in the kernel's gamepad layout: face buttons named by
// where they sit (BTN_SOUTH, BTN_EAST, ...), Start, Select, a d-pad and a
// left stick. The game reads keys, so a pad is turned into the keys it
// stands for, and the rules never learn which of the two was pressed.

using HeldKeys = std::bitset<ALLEGRO_KEY_MAX>;

// One pad as polled. Buttons by their kernel code, a d-pad sent as four
// buttons among them; the stick and a d-pad sent as a hat from -1 (left,
// up) to 1 (right, down).
struct PadState {
    std::bitset<KEY_CNT> buttons;
    float stick_x = 0.0f, stick_y = 0.0f;
    float dpad_x = 0.0f, dpad_y = 0.0f;
};

// A stick pushed less than this far from its centre steers nothing: a
// worn stick at rest never lies exactly at 0.
constexpr float STICK_DEAD_ZONE = 0.4f;

// Adds the keys `pad` holds to `keys`.
void hold_pad_keys(const PadState& pad, HeldKeys& keys);
