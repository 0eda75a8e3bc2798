/*
 * Turns polled key states into single presses, with timed repeats for the arrows. Each
 * `read_presses` compares the keyboard with the `down` bits left by the call before, and the
 * queries read only the bits stored then.
 */
#include "edit/key_presses.hpp"

#include "host/frame_pacing.hpp"
#include "host/host.hpp"

// The keys that repeat while held: the cursor's.
static bool repeats(int key)
{
    return key == ALLEGRO_KEY_LEFT || key == ALLEGRO_KEY_RIGHT || key == ALLEGRO_KEY_UP || key == ALLEGRO_KEY_DOWN;
}

void read_presses(KeyPresses& keys)
{
    const double now = host_time();
    keys.pressed.reset();
    for (int key = 1; key < ALLEGRO_KEY_MAX; ++key) {
        const bool down = host_key_down(key);
        // A tap shorter than the time between two polls is seen as pressed
        // though it is up again.
        if (host_key_pressed(key) || (down && !keys.down.test(key))) {
            keys.pressed.set(key);
            // An arrow pressed at 10.00 is due again from 10.35, then 0.07 after each repeat.
            keys.next_repeat[key] = now + ARROW_REPEAT_DELAY;
        } else if (down && repeats(key) && now >= keys.next_repeat[key]) {
            keys.pressed.set(key);
            // Counted from now, not from the time it was due, so a late poll gives one repeat and
            // no burst.
            keys.next_repeat[key] = now + ARROW_REPEAT_INTERVAL;
        }
        if (down && repeats(key))
            poll_again_by(keys.next_repeat[key]);
        // Stored last, since the test for a new press needs the state from the poll before.
        keys.down.set(static_cast<std::size_t>(key), down);
    }
}

void forget_presses(KeyPresses& keys)
{
    for (int key = 1; key < ALLEGRO_KEY_MAX; ++key)
        keys.down.set(static_cast<std::size_t>(key), host_key_down(key));
    // Presses already read are dropped too, so a query before the next read finds none.
    keys.pressed.reset();
}

bool pressed(const KeyPresses& keys, int key) { return keys.pressed.test(static_cast<std::size_t>(key)); }

bool held(const KeyPresses& keys, int key) { return keys.down.test(static_cast<std::size_t>(key)); }

bool ctrl_held(const KeyPresses& keys) { return held(keys, ALLEGRO_KEY_LCTRL) || held(keys, ALLEGRO_KEY_RCTRL); }

bool shift_held(const KeyPresses& keys) { return held(keys, ALLEGRO_KEY_LSHIFT) || held(keys, ALLEGRO_KEY_RSHIFT); }

bool any_pressed(const KeyPresses& keys) { return keys.pressed.any(); }
