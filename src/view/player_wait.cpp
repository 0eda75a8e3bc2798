#include "view/player_wait.hpp"

#include "host/frame_pacing.hpp"
#include "host/host.hpp"
#include "host/session_signals.hpp"
#include "host/window_events.hpp"
#include "view/sound_sign.hpp"

static bool session_left() { return session_ending() || window_close_requested(); }

bool wait_passes_once(const PlayerWait& wait)
{
    const auto session_over = [&wait] { return wait.ends_with_session && session_left(); };
    const auto ends_before_poll = [&] { return session_over() || (wait.ends_before_poll && wait.ends_before_poll()); };
    if (ends_before_poll())
        return true;
    host_poll_keyboard();
    if (session_over())
        return true;
    const WaitAnswer answer = wait.look();
    if (answer == WAIT_ENDS)
        return true;
    if (wait.follows_sound_sign && answer == WAIT_GOES_ON)
        follow_sound_sign_in_wait();
    if (!ends_before_poll())
        rest_between_polls();
    return false;
}

void wait_for_player(const PlayerWait& wait)
{
    begin_wait();
    while (!wait_passes_once(wait)) {
    }
    end_wait();
}
