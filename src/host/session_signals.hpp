#pragma once

// The desktop session can end the game from outside: a logout or a
// shutdown sends SIGTERM, the terminal the game was started from sends
// SIGHUP as it closes, Ctrl+C in it SIGINT, and a crashed or ended session
// takes the X server away (host/display_connection). Each is only noted,
// whatever thread it arrives on; the game reads it as Esc at its next key
// test and leaves through its own shutdown, which saves as Esc does.

// The three signals from now on, but for those the game was started with
// ignored. A second one of the same kind ends the process at once, so a
// game that no longer answers can still be stopped.
void watch_session_signals();

// A signal came or the display is gone: leave now. The waits that poll no
// key (the fades, the board-fill transition) test it at every step.
bool session_ending();

// Back to no signal received and the signals' default actions: each test
// of a signal starts and ends here.
void forget_session_signals();
