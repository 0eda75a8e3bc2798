#pragma once

#include "world/input_record.hpp"

// The poll of a step of play, and the one record the rules read of it.
void poll_input(InputRecord& input);
// The record of the poll made last (a wait's, which polls itself).
void read_input_record(InputRecord& input);
// A step that polls no key still learns that the session is ending.
void follow_session_end(InputRecord& input);
