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

// The keys a pad's d-pad and stick hold for its four directions.
struct DirectionKeys {
    int up, down, left, right;
};
// The arrows: the directions of any pad but player 2's.
constexpr DirectionKeys FIRST_PLAYER_KEYS = {ALLEGRO_KEY_UP, ALLEGRO_KEY_DOWN, ALLEGRO_KEY_LEFT, ALLEGRO_KEY_RIGHT};

// Adds the keys `pad` holds to `keys`, its directions as `directions`.
void hold_pad_keys(const PadState& pad, const DirectionKeys& directions, HeldKeys& keys);
