#pragma once

#include <allegro5/keycodes.h>

#include <bitset>

// What one poll found, the only input the rules of play read: the keys
// held (a pad's buttons and the player's own keys among them), the keys
// that went down since the poll before (so a tap that is over before the
// poll still counts), and whether the window lost the focus meanwhile.
struct InputRecord {
    std::bitset<ALLEGRO_KEY_MAX> held;
    std::bitset<ALLEGRO_KEY_MAX> pressed;
    bool focus_lost = false;
    // The desktop session is ending (a signal, the display gone): read as
    // Esc, and seen by the steps that poll no key too.
    bool session_ending = false;
};

inline bool key_held(const InputRecord& input, int key)
{
    return key > 0 && key < ALLEGRO_KEY_MAX && input.held.test(static_cast<std::size_t>(key));
}

inline bool key_pressed(const InputRecord& input, int key)
{
    return key > 0 && key < ALLEGRO_KEY_MAX && input.pressed.test(static_cast<std::size_t>(key));
}

// Held at the poll, or tapped and let go again since the one before.
inline bool key_held_or_tapped(const InputRecord& input, int key) { return key_held(input, key) || key_pressed(input, key); }
