#pragma once

// Replays played through the real frame loop; their format and its reader
// and writer are in harness/replay_file.hpp.

#include <string>
#include <vector>

#include "harness/headless.hpp"
#include "harness/replay_file.hpp"
#include "harness/scripted_host.hpp"

// The fields an expectation may name, as the play holds them now.
ReplayValues replay_state(const HeadlessPlay& game);

// A fresh scripted host, the play the start line names and the food's generator as a
// fresh program finds it.
void start_replay(HeadlessPlay& game, const Replay& replay);

// Every poll's keys of the replay, queued in the scripted host in order.
void queue_replay_keys(const Replay& replay);

// The labyrinth level is cleared: the banner of a clear, or the end of a
// game won.
bool level_cleared(const PlayState& play);

// What a replay did.
struct ReplayRun {
    std::string dump;      // everything it left behind, to compare two runs
    long clear_frame = 0;  // the frame that found the level cleared, 0 if none did
    bool loop_ended = false;
    // Every field that differed from its expectation, an expectation never
    // reached, a script the loop did not use up.
    std::vector<std::string> mismatches;
};

// Plays the script through the frame loop and checks each expectation once
// the polls above it have been made. Drawing goes wherever screen_target
// points: callers that look at no pixel hold a TinyScreen.
ReplayRun play_replay(const Replay& replay);

// The replays of the source tree.
std::string replay_dir();
// Their names there: level-NN.txt for level NN, one classic play.
std::string level_replay_name(int level_number);
constexpr const char* CLASSIC_REPLAY_NAME = "classic.txt";
// How a level's replay starts: a fresh game for level 1, a later level
// resumed with five lives and its full countdown.
std::string level_replay_saved_game(int level_number);
