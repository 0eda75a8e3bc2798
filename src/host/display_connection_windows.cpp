#include "host/display_connection.hpp"

#include <cstdlib>

// Windows has no display server to lose: the window lives as long as the
// session, and the session's end comes as a message (host/session_signals).
// display_lost() is never true, so nothing leaves through here.

void watch_display_connection() {}

void answer_lost_display() {}

bool display_lost() { return false; }

void leave_without_display() { std::_Exit(1); }
