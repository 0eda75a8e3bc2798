// The committed replays (tests/replays/, format in harness/replay.hpp)
// played through the real frame loop: every level cleared within its
// countdown at 60 frames a second, so a level stays fair on a display that
// flips at 60 Hz, and a classic play that comes out the same every time.
// glidora-record-replay writes them; when a level changes, its "composed"
// expectation fails and its replay is recorded again (the developer's
// guide, "add a level").

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "harness/headless.hpp"
#include "harness/replay.hpp"
#include "world/settings.hpp"
#include "helpers/boards.hpp"
#include "helpers/keys.hpp"
#include "helpers/scoped_swaps.hpp"
#include "world/play_state.hpp"
#include "play/resets.hpp"
#include "world/fixed_random.hpp"
#include "world/level_file.hpp"

namespace {

using namespace snake;
namespace fs = std::filesystem;

// The rate that turns a level's allowance in seconds into the frames its clear may take.
constexpr int FRAMES_PER_SECOND = 60;

// Each problem in the file becomes a test failure, but the replay is returned all the same, so the
// caller's own checks still run.
Replay read_committed(const std::string& name)
{
    std::vector<std::string> problems;
    const Replay replay = read_replay((fs::path(replay_dir()) / name).string(), problems);
    for (const std::string& problem : problems)
        ADD_FAILURE() << problem;
    return replay;
}

// Plays the replay on a screen of its own and turns each mismatch into a failure. The run is
// returned so that callers can compare dumps and frames.
ReplayRun played(const Replay& replay)
{
    TinyScreen tiny;
    const ReplayRun run = play_replay(replay);
    for (const std::string& mismatch : run.mismatches)
        ADD_FAILURE() << mismatch;
    return run;
}

// Gives the first expectation with the label. A missing one fails the test and yields an empty
// map, on which a caller's at() throws.
const ReplayValues& expectation(const Replay& replay, const std::string& label)
{
    for (const ReplayExpectation& e : replay.expectations)
        if (e.label == label)
            return e.values;
    ADD_FAILURE() << "no expectation '" << label << "'";
    // Static, because the function returns a reference and a local map would be gone by then.
    static const ReplayValues none;
    return none;
}

TEST(Replay, TheFormatReadsBackWhatItWrote)
{
    Replay written;
    written.variant = VARIANT_LABYRINTH;
    written.saved = "7 3 120 ";
    written.turns = TURNS_REMEMBERED;
    written.options = {4, EDGES_OPEN, 3};
    written.runs = run_lengths({NOTHING, LEFT, LEFT, keys({ALLEGRO_KEY_LEFT, ALLEGRO_KEY_UP}), ENTER, ESCAPE, R,
                                SPACE, SPACE, RIGHT, DOWN, DOWN},
                               {NOTHING, NOTHING, NOTHING, NOTHING, NOTHING, NOTHING, NOTHING, NOTHING, NOTHING,
                                NOTHING, NOTHING, keys({ALLEGRO_KEY_UP, ALLEGRO_KEY_LEFT})});
    written.expectations = {{0, "first", {{"level", "7"}}}, {3, "middle", {{"lives", "3"}, {"step", "0"}}},
                            {11, "last", {{"outcome", "2"}}}};
    const std::string path = sandbox_dir() + "/written-replay.txt";
    ASSERT_TRUE(write_replay(path, written, "# a comment\n"));

    std::vector<std::string> problems;
    const Replay read = read_replay(path, problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(read.variant, written.variant);
    EXPECT_EQ(read.saved, written.saved);
    EXPECT_EQ(read.turns, written.turns);
    EXPECT_EQ(read.options, written.options);
    EXPECT_EQ(read.runs, written.runs);
    ASSERT_EQ(read.expectations.size(), written.expectations.size());
    for (std::size_t i = 0; i < read.expectations.size(); ++i) {
        EXPECT_EQ(read.expectations[i].at_poll, written.expectations[i].at_poll);
        EXPECT_EQ(read.expectations[i].label, written.expectations[i].label);
        EXPECT_EQ(read.expectations[i].values, written.expectations[i].values);
    }
    EXPECT_EQ(read.runs.size(), 10u) << "equal polls in a row make one run, taps apart";

    written.runs.push_back({1, keys({ALLEGRO_KEY_F1}), NOTHING});
    EXPECT_FALSE(write_replay(path, written, "")) << "F1 has no name in the format";
    written.runs.back() = {1, NOTHING, keys({ALLEGRO_KEY_F1})};
    EXPECT_FALSE(write_replay(path, written, "")) << "nor tapped";
}

TEST(Replay, LinesTheFormatDoesNotHoldAreReported)
{
    const std::string path = sandbox_dir() + "/broken-replay.txt";
    std::ofstream(path) << "start arcade\n3 LEFT\n-2 LEFT\n4 F1\nLEFT\nexpect x level\nturns sometimes\n3 ^F1\n"
                           "options speed 9 edges open colour red\n";
    std::vector<std::string> problems;
    const Replay read = read_replay(path, problems);
    // The bad turns line leaves the replay with none.
    EXPECT_EQ(problems.size(), 10u);
    EXPECT_EQ(read.runs.size(), 1u);
    EXPECT_EQ(read.options, (ClassicOptions{1, EDGES_OPEN, 1})) << "the options it can read";
    read_replay(sandbox_dir() + "/no-such-replay.txt", problems);
    EXPECT_EQ(problems.size(), 11u) << "a missing file";
}

// A count beyond a long, or one that takes the polls beyond it, is
// reported with its line; a count of exactly the most is a run.
TEST(Replay, CountsThatOverflowAreReportedWithTheirLine)
{
    const std::string path = sandbox_dir() + "/overflowing-replay.txt";
    const std::string most = std::to_string(LONG_MAX);
    std::ofstream(path) << "start classic\nturns held\n" << most << "0 LEFT\n" << most << " LEFT\n1 RIGHT\n"
                        << "99999999999999999999999 UP\n";
    std::vector<std::string> problems;
    const Replay read = read_replay(path, problems);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find(path + ":3: "), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find(path + ":5: '1 RIGHT' takes the polls past"), std::string::npos) << problems[1];
    EXPECT_NE(problems[2].find(path + ":6: "), std::string::npos) << problems[2];
    ASSERT_EQ(read.runs.size(), 1u);
    EXPECT_EQ(read.runs[0].count, LONG_MAX);

    Replay written = read;
    EXPECT_TRUE(write_replay(path, written, ""));
    written.runs.push_back({1, RIGHT, NOTHING});
    EXPECT_FALSE(write_replay(path, written, "")) << "the polls beyond a long";
    written.runs = {{0, RIGHT, NOTHING}};
    EXPECT_FALSE(write_replay(path, written, "")) << "a run of no polls";
}

TEST(Replay, LabyrinthLevelOnePlaysToItsClearTheSameWayEveryTime)
{
    const Replay replay = read_committed(level_replay_name(1));
    ASSERT_FALSE(replay.runs.empty());
    ASSERT_EQ(replay.expectations.size(), 3u);
    EXPECT_EQ(replay.variant, VARIANT_LABYRINTH);
    EXPECT_EQ(replay.saved, "") << "level 1 is played as a fresh game";
    EXPECT_EQ(expectation(replay, "cleared").at("outcome"), std::to_string(OUTCOME_CLEARED));
    EXPECT_EQ(expectation(replay, "cleared").at("items_left"), "0");
    EXPECT_EQ(expectation(replay, "next-level").at("level"), "2");

    // The second play starts from whatever the first left behind; equal dumps show that nothing
    // carried over changes the course of the play.
    const ReplayRun first = played(replay);
    const ReplayRun second = played(replay);
    EXPECT_EQ(first.dump, second.dump);
    EXPECT_EQ(count_cells(CELL_ITEM) + count_cells(CELL_FOOD), 0) << "level 1 is bare";

    // A game that kept other time, or a script cut short, fails the replay.
    TinyScreen tiny;
    Replay other_time = replay;
    // Spoils one value of the second expectation. Exactly one mismatch must come back, so a wrong
    // value neither passes nor upsets the others.
    other_time.expectations[1].values["clock_seconds"] = "1";
    const std::vector<std::string> differed = play_replay(other_time).mismatches;
    ASSERT_EQ(differed.size(), 1u);
    EXPECT_NE(differed[0].find("clock_seconds is 66, expected 1"), std::string::npos) << differed[0];
    Replay cut_short = replay;
    // Without its last run the script ends before the poll of "next-level", and an expectation
    // that is never reached must count as a mismatch.
    cut_short.runs.pop_back();
    const std::vector<std::string> unreached = play_replay(cut_short).mismatches;
    ASSERT_EQ(unreached.size(), 1u);
    EXPECT_EQ(unreached[0], "'next-level' was never reached");
}

void check_level_replay(int n, int levels)
{
    SCOPED_TRACE(testing::Message() << "level " << n << ", " << level_replay_name(n));
    ASSERT_TRUE(fs::exists(fs::path(replay_dir()) / level_replay_name(n)))
        << "every level needs its replay (glidora-record-replay " << n << ")";
    const Replay replay = read_committed(level_replay_name(n));
    EXPECT_EQ(replay.variant, VARIANT_LABYRINTH);
    EXPECT_EQ(replay.saved, level_replay_saved_game(n));
    EXPECT_EQ(expectation(replay, "composed").at("level"), std::to_string(n));

    const ReplayRun run = played(replay);
    ASSERT_GT(run.clear_frame, 0) << "the level is not cleared";
    EXPECT_LE(run.clear_frame, static_cast<long>(first_try_allowance(n)) * FRAMES_PER_SECOND);
    if (n == levels) {
        EXPECT_TRUE(run.loop_ended) << "clearing the last level ends the game";
        EXPECT_EQ(level, n);
    } else {
        EXPECT_FALSE(run.loop_ended);
        EXPECT_EQ(level, n + 1);
    }
}

TEST(Replay, EveryShippedLevelIsClearedWithinItsCountdown)
{
    const int levels = count_levels();
    ASSERT_GE(levels, 1);
    for (int n = 1; n <= levels; ++n)
        check_level_replay(n, levels);
    for (const auto& entry : fs::directory_iterator(replay_dir())) {
        int n = 0;
        if (std::sscanf(entry.path().filename().string().c_str(), "level-%d.txt", &n) == 1) {
            EXPECT_LE(n, levels) << entry.path() << " replays a level the level file does not hold";
        }
    }
}

// The food falls where the game's generator puts it, and the replay starts
// the generator as a fresh program finds it, so the pieces fall where they fell in the
// recording, whatever ran before in this test program.
TEST(Replay, AClassicPlayEatsCrashesAndStartsAgainTheSameWayEveryTime)
{
    const Replay replay = read_committed(CLASSIC_REPLAY_NAME);
    EXPECT_EQ(replay.variant, VARIANT_CLASSIC);
    const ReplayValues& crashed = expectation(replay, "crashed");
    EXPECT_EQ(crashed.at("outcome"), std::to_string(OUTCOME_CRASHED));
    EXPECT_GE(std::stoi(crashed.at("length")), 2) << "the snake ate on the way";
    const ReplayValues& restarted = expectation(replay, "restarted");
    EXPECT_EQ(restarted.at("outcome"), std::to_string(OUTCOME_NONE));
    EXPECT_EQ(restarted.at("length"), "0");
    EXPECT_EQ(restarted.at("clock_seconds"), "0");

    restart_fixed_random(12345);
    const ReplayRun first = played(replay);
    const ReplayRun second = played(replay);
    EXPECT_FALSE(first.loop_ended);
    EXPECT_EQ(first.dump, second.dump);
}

}  // namespace
