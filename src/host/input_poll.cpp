#include "host/input_poll.hpp"

#include "host/host.hpp"
#include "host/session_signals.hpp"

void poll_input(InputRecord& input)
{
    host_poll_keyboard();
    read_input_record(input);
}

void read_input_record(InputRecord& input)
{
    for (int key = 1; key < ALLEGRO_KEY_MAX; ++key) {
        const auto bit = static_cast<std::size_t>(key);
        input.held.set(bit, host_key_down(key));
        input.pressed.set(bit, host_key_pressed(key));
    }
    input.focus_lost = host_focus_lost();
    follow_session_end(input);
}

void follow_session_end(InputRecord& input) { input.session_ending = session_ending(); }
