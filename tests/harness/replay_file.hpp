#pragma once

// Replays: a recorded input script played through the real frame loop.
//
// The only inputs of a play are the key sets it polls and the clock
// readings it takes (the host seam). A replay file records the key sets,
// run-length encoded, one line per run:
//
//     40 RIGHT          forty polls with the right arrow held
//     1 -               one poll with nothing held
//     1 LEFT+UP         keys held together
//     1 RIGHT+^UP       the up arrow tapped (down and up again) before the
//                       poll, which finds only the right arrow held
//
// It does not record the clock readings: the scripted host's virtual clock
// is a pure function of the calls the game makes (every reading +0.0005 s,
// every rest its own length, every flip paced to its slot and shown at the
// next refresh of a 60 Hz screen), and those calls follow from the polled
// key sets alone, so the key sets imply every reading. What the clock did
// shows in the expectations instead (clock_seconds at the clear), so a
// change in the game's timing fails the replay rather than drifting
// silently. The classic food comes from a generator the game never
// seeds: a replay starts it as a fresh program finds it, so the food falls
// where it fell when the replay was recorded.
//
// Between the runs, `expect <label> key=value ...` lines hold the state the
// play must be in once the polls above them have been made (the fields are
// those of replay_state). A `start` line says how the play begins:
// `start classic`, `start labyrinth` for a fresh game, or
// `start labyrinth <level> <lives> <clock>` to resume a progress file, so
// later levels can be proven the same way. A `turns` line says how the play
// it was recorded in read the arrows, and the replay reads them the same
// way: `turns held` (only a key held at a cell boundary turns the snake) or
// `turns remembered` (a key pressed during a move turns it at the next
// boundary). An `options` line names the classic's options where they are
// not the game's own, as the settings file words them: `options speed 3
// edges open food 5`; a replay without one plays the game's own. Lines
// starting with '#' are comments.
//
// tests/replays/ holds the replays the tests play: level-NN.txt plays level
// NN of media/mapy.txt from its start to its clear, classic.txt a classic
// play to its crash and the next play. The recorder (tests/recorder/)
// writes them.

#include <map>
#include <string>
#include <vector>

#include "host/pad_mapping.hpp"
#include "world/classic_options.hpp"

using ReplayValues = std::map<std::string, std::string>;

struct ReplayExpectation {
    long at_poll;
    std::string label;
    ReplayValues values;
};

// `count` polls in a row, each finding `held` and each after the keys of
// `tapped` went down and up again.
struct PollRun {
    long count;
    HeldKeys held;
    HeldKeys tapped;
};
bool operator==(const PollRun& a, const PollRun& b);

struct Replay {
    int variant = 0;    // VARIANT_CLASSIC or VARIANT_LABYRINTH
    std::string saved;  // the labyrinth's progress file to resume, empty for a fresh game
    int turns = -1;     // a TurnRule; none until the file says
    ClassicOptions options;
    std::vector<PollRun> runs;
    std::vector<ReplayExpectation> expectations;
};

// The replay in the file; `problems` gets a line for each line of it that
// cannot be read (a count beyond a long, or one that takes the polls so
// far beyond it, included), and for a file that cannot be read at all.
Replay read_replay(const std::string& path, std::vector<std::string>& problems);

// Writes `header` (comment lines) and the replay; false when the file
// cannot be written, a key held has no name in the format or a run's count
// would not read back (none, or the polls beyond a long).
bool write_replay(const std::string& path, const Replay& replay, const std::string& header);

// The polls (and the taps before each) as runs of equal ones.
std::vector<PollRun> run_lengths(const std::vector<HeldKeys>& polls, const std::vector<HeldKeys>& taps = {});

