#pragma once

#include <allegro5/allegro.h>

#include <bitset>

// The keys as the editor reads them. The game itself tests keys held at a
// poll; an editor acts once per press: a key counts when it went down since
// the poll before, however quickly it was let go. An arrow held down
// repeats, first after a pause and then quickly, as a cursor does in any
// text field.
struct KeyPresses {
    std::bitset<ALLEGRO_KEY_MAX> down;
    std::bitset<ALLEGRO_KEY_MAX> pressed;
    double next_repeat[ALLEGRO_KEY_MAX] = {};
};

constexpr double ARROW_REPEAT_DELAY = 0.35;
constexpr double ARROW_REPEAT_INTERVAL = 0.07;

// After a poll: which keys went down since the poll before, and which
// repeating keys are due again.
void read_presses(KeyPresses& keys);
// Keys that are down now count as held, not as pressed: for a screen that
// begins while a key is still down from the one before it.
void forget_presses(KeyPresses& keys);

bool pressed(const KeyPresses& keys, int key);
bool held(const KeyPresses& keys, int key);
bool ctrl_held(const KeyPresses& keys);
bool shift_held(const KeyPresses& keys);
// Any key at all went down.
bool any_pressed(const KeyPresses& keys);
