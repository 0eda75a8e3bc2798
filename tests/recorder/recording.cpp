#include "recording.hpp"

#include <cstdio>

#include "helpers/keys.hpp"
#include "helpers/scoped_swaps.hpp"
#include "world/settings.hpp"

// The banner of an outcome waits for Enter in the frame that brings its
// count to this.
constexpr int BANNER_WAIT_FRAME = 80;

void start_recording(Recording& recording, int variant, const std::string& saved)
{
    recording.replay = Replay{};
    recording.replay.variant = variant;
    recording.replay.saved = saved;
    // The planner holds every key it means from boundary to boundary.
    recording.replay.turns = TURNS_HELD;
    start_replay(recording.game, recording.replay);
    host.recording = true;
}

bool record_frame(Recording& recording, const KeySet& held)
{
    // The keys must be in place before the frame runs, for its poll to see them.
    hold_keys(held);
    return run_frames(recording.game, 1) == 1;
}

void expect_now(Recording& recording, const char* label, std::initializer_list<const char*> fields)
{
    const ReplayValues state = replay_state(recording.game);
    // The poll count ties the values to a place in the script, so they are compared after the same
    // number of polls when replayed.
    ReplayExpectation expectation{host.polls, label, {}};
    if (fields.size() == 0)
        expectation.values = state;
    // A field name that replay_state does not give makes at() throw.
    for (const char* field : fields)
        expectation.values[field] = state.at(field);
    recording.replay.expectations.push_back(expectation);
}

KeySet banner_keys(const PlayState& play, bool& closing)
{
    // Looked at before the frame runs: a count of 79 means the coming frame brings it to 80 and
    // waits, so Enter is due now.
    closing = play.outcome_frames == BANNER_WAIT_FRAME - 1;
    return closing ? snake::ENTER : snake::NOTHING;
}

bool write_and_prove(Recording& recording, const std::string& path, const std::string& what)
{
    recording.replay.runs = run_lengths(host.recorded_polls, host.recorded_taps);
    const std::string header = "# GLIDORA replay: " + what +
                               ".\n"
                               "# Written by glidora-record-replay; the format is described in "
                               "tests/harness/replay_file.hpp.\n"
                               "# <count> <keys>: that many polls with those keys held ('-' for none).\n"
                               "# turns: how the play read the arrows, and the replay reads them.\n"
                               "# expect: the play state once the polls above have been made.\n";
    if (!write_replay(path, recording.replay, header)) {
        std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
        return false;
    }
    std::vector<std::string> problems;
    const Replay written = read_replay(path, problems);
    snake::TinyScreen tiny;
    for (const std::string& problem : play_replay(written).mismatches)
        problems.push_back(problem);
    for (const std::string& problem : problems)
        std::fprintf(stderr, "%s: %s\n", path.c_str(), problem.c_str());
    return problems.empty();
}
