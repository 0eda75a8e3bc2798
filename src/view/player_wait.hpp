#pragma once

#include <functional>

// Every wait for the player (the title, the settings, the editor's screens,
// a play's waits for Enter and its pause) is this one loop: a poll, the
// session's end, what the screen makes of the poll, the mute key and its
// sign, and a sleep until input comes (host/frame_pacing), until the wait
// is over. The loop draws nothing of its own: a screen that answers a key
// draws in its look.

// What a screen made of a poll.
enum WaitAnswer : int {
    WAIT_GOES_ON = 0,
    // The poll's keys went to a key being chosen (the settings'): M is no
    // mute key there.
    WAIT_GOES_ON_KEYS_TAKEN = 1,
    WAIT_ENDS = 2,
};

struct PlayerWait {
    // After each poll, unless the session has ended.
    std::function<WaitAnswer()> look;
    // Before each poll, on the keys polled last (before the first, those
    // of the poll before the wait): true ends the wait there. The rest
    // before a pass that it will end is left out.
    std::function<bool()> ends_before_poll;
    bool follows_sound_sign = false;
    // A signal or the window's close button ends the wait before the next
    // poll, or right after the poll that sees it, before its look; a
    // screen that answers them itself (the editor keeps what is unsaved, or
    // asks first) says no.
    bool ends_with_session = true;
};

void wait_for_player(const PlayerWait& wait);
// One pass of that loop, for a wait that is a stage of a play and takes a
// step of the frame loop a pass (begin_wait before the first pass and
// end_wait after the last are the caller's): true once the wait is over.
bool wait_passes_once(const PlayerWait& wait);
