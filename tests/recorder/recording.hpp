#pragma once

// What both recorders share: a play through the real frame loop whose
// polls the scripted host records, expectations taken from it as it goes,
// and the file written and then proven by replaying it.

#include <initializer_list>
#include <string>

#include "harness/replay.hpp"

struct Recording {
    HeadlessPlay game;
    Replay replay;
};

// Starts the play the replay's start line will name, recording its polls.
void start_recording(Recording& recording, int variant, const std::string& saved = "");

// One frame with `held` as its poll; false when the loop ended.
bool record_frame(Recording& recording, const KeySet& held);

// An expectation at the polls made so far: the named fields, or every
// field when none are named.
void expect_now(Recording& recording, const char* label, std::initializer_list<const char*> fields = {});

// The key set for a frame of a banner (a crash, a clear): nothing until the
// frame that brings it to 80, which waits; then Enter in its own poll ends
// the wait at once. Sets `closing` for that frame.
KeySet banner_keys(const PlayState& play, bool& closing);

// Writes the replay into `path` and plays it back; false, with the reasons
// on standard error, when either fails.
bool write_and_prove(Recording& recording, const std::string& path, const std::string& what);
