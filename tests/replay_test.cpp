// Replays: a recorded input script played through the real frame loop.
//
// The only inputs of a play are the key sets it polls and the clock
// readings it takes (the host seam). A replay file records the key sets,
// run-length encoded, one line per run:
//
//     40 RIGHT          forty polls with the right arrow held
//     1 -               one poll with nothing held
//     1 LEFT+UP         keys held together
//
// It does not record the clock readings: the scripted host's virtual clock
// is a pure function of the calls the game makes (every reading +0.0005 s,
// every rest its own length, every flip paced to its slot and shown at the
// next refresh of a 60 Hz screen), and those calls follow
// from the polled key sets alone, so the key sets imply every reading.
// What the clock did shows in the expectations instead (clock_seconds at
// the clear), so a change in the game's timing fails the replay rather
// than drifting silently.
//
// Between the runs, `expect <label> key=value ...` lines hold the state the
// play must be in once the polls above them have been made: after the
// first frame ("composed", which also pins the level as the level file
// holds it), before the Enter that closes the clear and after it. A
// `start` line says how the play begins: `start labyrinth` for a fresh
// game, `start labyrinth <level> <lives> <clock>` to resume a progress
// file, so later levels can be proven the same way.
//
// tests/replays/level-NN.txt plays level NN of media/mapy.txt from its
// start to its clear: level 1 as a fresh game, every later one resumed
// with 5 lives and the level's full countdown. Every level must have one,
// and each must clear its level within the countdown counted at 60 frames
// a second, so a level stays fair on a display that flips at 60 Hz. They
// are written by the disabled test ReplayTool below, which plans a route
// over the composed board (tests/route_planner.hpp) and drives the frame
// loop along it. When a level changes, its "composed" expectation fails;
// write its replay again with
//
//     GLIDORA_RECORD_LEVELS=7 build/tests/glidora_tests
//         --gtest_also_run_disabled_tests --gtest_filter='ReplayTool.*'
//
// (a list such as 3,7,12, or unset for every level) and commit the files.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "helpers/boards.hpp"
#include "helpers/frames.hpp"
#include "helpers/keys.hpp"
#include "helpers/scoped_swaps.hpp"
#include "play/resets.hpp"
#include "play/steering.hpp"
#include "recorder/route_planner.hpp"
#include "world/level_file.hpp"

namespace {

using namespace snake;
namespace fs = std::filesystem;

// Not from __FILE__: a build that maps its source prefix away (as Debian's
// does) leaves that relative to a folder the tests do not run in.
const fs::path REPLAY_DIR = fs::path(GLIDORA_SOURCE_DIR) / "tests" / "replays";

fs::path replay_path(int level_number)
{
    char name[32];
    std::snprintf(name, sizeof name, "level-%02d.txt", level_number);
    return REPLAY_DIR / name;
}

constexpr int FRAMES_PER_SECOND = 60;

// The countdown a level's replay starts with: a fresh game's for level 1,
// the level's own allowance for a later one.
std::string saved_game_for(int level_number)
{
    if (level_number == 1)
        return "";
    return std::to_string(level_number) + " " + std::to_string(FRESH_PROGRESS.lives) + " " +
           std::to_string(level_allowance(level_number)) + " ";
}

struct KeyName {
    const char* name;
    int key;
};

constexpr KeyName KEY_NAMES[] = {
    {"LEFT", ALLEGRO_KEY_LEFT},   {"RIGHT", ALLEGRO_KEY_RIGHT}, {"UP", ALLEGRO_KEY_UP}, {"DOWN", ALLEGRO_KEY_DOWN},
    {"ENTER", ALLEGRO_KEY_ENTER}, {"SPACE", ALLEGRO_KEY_SPACE}, {"R", ALLEGRO_KEY_R},   {"ESC", ALLEGRO_KEY_ESCAPE},
};

std::string key_set_text(const KeySet& held)
{
    std::string text;
    std::size_t named = 0;
    for (const KeyName& k : KEY_NAMES) {
        if (!held.test(k.key))
            continue;
        text += (text.empty() ? "" : "+") + std::string(k.name);
        ++named;
    }
    EXPECT_EQ(named, held.count()) << "a key the replay format has no name for";
    return text.empty() ? "-" : text;
}

KeySet key_set_of(const std::string& text)
{
    KeySet held;
    if (text == "-")
        return held;
    std::stringstream parts(text);
    std::string part;
    while (std::getline(parts, part, '+')) {
        bool known = false;
        for (const KeyName& k : KEY_NAMES) {
            if (part == k.name) {
                held.set(k.key);
                known = true;
            }
        }
        EXPECT_TRUE(known) << "unknown key name " << part;
    }
    return held;
}

using Values = std::map<std::string, std::string>;

struct Expectation {
    long at_poll;
    std::string label;
    Values values;
};

struct Replay {
    std::string saved;  // progress file to resume, empty for a fresh game
    std::vector<std::pair<long, KeySet>> runs;
    std::vector<Expectation> expectations;
};

std::uint32_t board_checksum()
{
    // FNV-1a over the codes, column by column.
    std::uint32_t hash = 2166136261u;
    for (const auto& column : Board) {
        for (int cell : column) {
            hash ^= static_cast<std::uint32_t>(cell);
            hash *= 16777619u;
        }
    }
    return hash;
}

Values state_of(const HeadlessPlay& game)
{
    const PlayState& p = game.play;
    char board[16];
    std::snprintf(board, sizeof board, "%08x", static_cast<unsigned>(board_checksum()));
    return {
        {"level", std::to_string(level)},
        {"outcome", std::to_string(p.outcome)},
        {"outcome_frames", std::to_string(p.outcome_frames)},
        {"banner_frames", std::to_string(p.banner_frames)},
        {"lives", std::to_string(p.lives)},
        {"bonus_lives", std::to_string(p.bonus_lives)},
        {"length", std::to_string(p.length)},
        {"items_left", std::to_string(p.items_left)},
        {"clock_seconds", std::to_string(p.clock_seconds)},
        {"clock_running", std::to_string(p.clock_running)},
        {"heading", std::to_string(p.heading)},
        {"step", std::to_string(p.step)},
        {"collided", std::to_string(p.collided)},
        {"board_composed", std::to_string(p.board_composed)},
        {"head_x", std::to_string(p.head_x)},
        {"head_y", std::to_string(p.head_y)},
        {"board", board},
    };
}

// Everything a play leaves behind, for comparing two runs of one script.
std::string full_dump(const HeadlessPlay& game)
{
    std::ostringstream out;
    for (const auto& [key, value] : state_of(game))
        out << key << '=' << value << ' ';
    const PlayState& p = game.play;
    out << p.last_tick << ' ' << p.moving_left << p.moving_right << p.moving_up << p.moving_down << ' '
        << p.lock_left << p.lock_right << p.lock_up << p.lock_down << ' ' << p.head_col << ' ' << p.head_row << '\n';
    for (std::size_t i = 0; i < game.trail_x.size(); ++i)
        out << game.trail_x[i] << ',' << game.trail_y[i] << ' ';
    out << '\n' << host.now << ' ' << host.polls << ' ' << host.flips << ' ' << host.rests << ' ' << host.readings;
    for (const SampleStart& s : host.samples)
        out << ' ' << s.sample << ':' << s.gain << ':' << s.speed << ':' << s.flip;
    return out.str();
}

Replay read_replay(const fs::path& path)
{
    Replay replay;
    std::ifstream file(path);
    EXPECT_TRUE(file) << "cannot read " << path;
    long polls = 0;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "start") {
            std::string variant_name;
            words >> variant_name;
            EXPECT_EQ(variant_name, "labyrinth");
            std::string rest;
            std::getline(words, rest);
            const auto begin = rest.find_first_not_of(' ');
            replay.saved = begin == std::string::npos ? "" : rest.substr(begin) + " ";
        } else if (first == "expect") {
            Expectation expectation{polls, "", {}};
            words >> expectation.label;
            std::string pair;
            while (words >> pair) {
                const auto equals = pair.find('=');
                expectation.values[pair.substr(0, equals)] = pair.substr(equals + 1);
            }
            replay.expectations.push_back(expectation);
        } else {
            std::string held;
            words >> held;
            const long count = std::stol(first);
            replay.runs.emplace_back(count, key_set_of(held));
            polls += count;
        }
    }
    return replay;
}

void write_replay(const fs::path& path, const Replay& replay, const std::string& header)
{
    std::ofstream file(path);
    file << header;
    // The progress file's own trailing blank is read_replay's to add.
    const std::string saved = replay.saved.substr(0, replay.saved.find_last_not_of(' ') + 1);
    file << "start labyrinth" << (saved.empty() ? "" : " " + saved) << '\n';
    long polls = 0;
    std::size_t next = 0;
    const auto write_expectations = [&] {
        for (; next < replay.expectations.size() && replay.expectations[next].at_poll <= polls; ++next) {
            file << "expect " << replay.expectations[next].label;
            for (const auto& [key, value] : replay.expectations[next].values)
                file << ' ' << key << '=' << value;
            file << '\n';
        }
    };
    for (const auto& [count, held] : replay.runs) {
        write_expectations();
        file << count << ' ' << key_set_text(held) << '\n';
        polls += count;
    }
    write_expectations();
}

std::vector<std::pair<long, KeySet>> run_lengths(const std::vector<KeySet>& polls)
{
    std::vector<std::pair<long, KeySet>> runs;
    for (const KeySet& held : polls) {
        if (!runs.empty() && runs.back().second == held)
            ++runs.back().first;
        else
            runs.emplace_back(1, held);
    }
    return runs;
}

// What a replay did.
struct Played {
    std::string dump;      // everything it left behind
    long clear_frame = 0;  // the frame that found the level cleared, 0 if none did
    bool loop_ended = false;
};

bool cleared(const PlayState& play)
{
    return play.items_left == 0 && (play.outcome == OUTCOME_CLEARED || play.outcome == OUTCOME_GAME_END);
}

// Plays the script through the frame loop and checks each expectation once
// the polls above it have been made.
Played play_replay(const Replay& replay)
{
    TinyScreen tiny;
    HeadlessPlay game;
    start_play(game, LABYRINTH_GEOMETRY, replay.saved.empty() ? nullptr : replay.saved.c_str());
    for (const auto& [count, held] : replay.runs)
        hold_keys(held, static_cast<int>(count));
    Played played;
    std::size_t next = 0;
    long frames_run = 0;
    while (!host.script.empty() && !played.loop_ended) {
        played.loop_ended = run_frames(game, 1) == 0;
        ++frames_run;
        if (played.clear_frame == 0 && cleared(game.play))
            played.clear_frame = frames_run;
        for (; next < replay.expectations.size() && replay.expectations[next].at_poll <= host.polls; ++next) {
            const Expectation& expected = replay.expectations[next];
            const Values actual = state_of(game);
            for (const auto& [key, value] : expected.values) {
                if (!actual.count(key)) {
                    ADD_FAILURE() << "unknown field " << key;
                    continue;
                }
                EXPECT_EQ(actual.at(key), value)
                    << "'" << expected.label << "' after poll " << expected.at_poll << ": " << key
                    << (expected.label == "composed"
                            ? " (has the level changed? write the replay again, see replay_test.cpp)"
                            : "");
            }
        }
    }
    EXPECT_TRUE(host.script.empty()) << "the loop ended before the script";
    EXPECT_EQ(next, replay.expectations.size()) << "expectations never reached";
    EXPECT_FALSE(host.budget_spent);
    played.dump = full_dump(game);
    return played;
}

TEST(Replay, LabyrinthLevelOnePlaysToItsClearTheSameWayEveryTime)
{
    const Replay replay = read_replay(replay_path(1));
    ASSERT_FALSE(replay.runs.empty());
    ASSERT_EQ(replay.expectations.size(), 3u);
    EXPECT_EQ(replay.saved, "") << "level 1 is played as a fresh game";
    const Values& cleared = replay.expectations[1].values;
    EXPECT_EQ(cleared.at("outcome"), std::to_string(OUTCOME_CLEARED));
    EXPECT_EQ(cleared.at("items_left"), "0");
    const Values& next_level = replay.expectations[2].values;
    EXPECT_EQ(next_level.at("level"), "2");

    const Played first = play_replay(replay);
    const Played second = play_replay(replay);
    EXPECT_EQ(first.dump, second.dump);
    EXPECT_EQ(count_cells(CELL_ITEM) + count_cells(CELL_FOOD), 0) << "level 1 is bare";
}

void check_level_replay(int n, int levels)
{
    SCOPED_TRACE(testing::Message() << "level " << n << ", " << replay_path(n));
    ASSERT_TRUE(fs::exists(replay_path(n))) << "every level needs its replay (see replay_test.cpp)";
    const Replay replay = read_replay(replay_path(n));
    EXPECT_EQ(replay.saved, saved_game_for(n));
    ASSERT_FALSE(replay.expectations.empty());
    EXPECT_EQ(replay.expectations.front().values.at("level"), std::to_string(n));

    const Played played = play_replay(replay);
    ASSERT_GT(played.clear_frame, 0) << "the level is not cleared";
    EXPECT_LE(played.clear_frame, static_cast<long>(level_allowance(n)) * FRAMES_PER_SECOND);
    if (n == levels) {
        EXPECT_TRUE(played.loop_ended) << "clearing the last level ends the game";
        EXPECT_EQ(level, n);
    } else {
        EXPECT_FALSE(played.loop_ended);
        EXPECT_EQ(level, n + 1);
    }
}

TEST(Replay, EveryShippedLevelIsClearedWithinItsCountdown)
{
    const int levels = count_levels();
    ASSERT_GE(levels, 1);
    for (int n = 1; n <= levels; ++n)
        check_level_replay(n, levels);
    for (const auto& entry : fs::directory_iterator(REPLAY_DIR)) {
        int n = 0;
        if (std::sscanf(entry.path().filename().c_str(), "level-%d.txt", &n) == 1) {
            EXPECT_LE(n, levels) << entry.path() << " replays a level the level file does not hold";
        }
    }
}

// --- The tool that writes the replays ------------------------------------

// The levels named in GLIDORA_RECORD_LEVELS (such as "3,7,12"), or all.
std::vector<int> levels_to_record(int levels)
{
    std::vector<int> chosen;
    const char* list = std::getenv("GLIDORA_RECORD_LEVELS");
    if (!list || !*list) {
        for (int n = 1; n <= levels; ++n)
            chosen.push_back(n);
        return chosen;
    }
    std::stringstream parts(list);
    std::string part;
    while (std::getline(parts, part, ','))
        chosen.push_back(std::stoi(part));
    return chosen;
}

void record_level(int n, int levels)
{
    SCOPED_TRACE(testing::Message() << "level " << n);
    TinyScreen tiny;
    HeadlessPlay game;
    const std::string saved = saved_game_for(n);
    start_play(game, LABYRINTH_GEOMETRY, saved.empty() ? nullptr : saved.c_str());
    host.recording = true;
    Replay replay;
    replay.saved = saved;

    ASSERT_TRUE(frame(game));
    ASSERT_EQ(level, n);
    replay.expectations.push_back({host.polls, "composed", {}});
    for (const char* key : {"board", "items_left", "clock_seconds", "head_x", "head_y", "lives", "level"})
        replay.expectations.back().values[key] = state_of(game).at(key);

    const Route route = plan_route(Board);
    ASSERT_FALSE(route.empty()) << "the planner finds no route";
    std::string moves;
    for (const int d : route)
        moves += "LRUD"[d];
    std::size_t moves_made = 0;
    long clear_frame = 0;
    KeySet held;
    bool done = false;
    for (long frames_run = 1; !done; ++frames_run) {
        // The countdown would have run out long before.
        ASSERT_LT(frames_run, 2L * level_allowance(n) * FRAMES_PER_SECOND) << "no clear in sight";
        const bool starts_a_move = game.play.outcome == OUTCOME_NONE && game.play.step == 0;
        if (starts_a_move)
            held = moves_made < route.size() ? keys({ARROW_KEYS[route[moves_made]].key}) : NOTHING;
        if (game.play.outcome != OUTCOME_NONE) {
            ASSERT_TRUE(cleared(game.play)) << "outcome " << game.play.outcome << " after " << moves_made << " of the "
                                            << route.size() << " moves of the route";
            // The frame that brings the banner to 80 waits; Enter in its own
            // poll ends the wait at once.
            done = game.play.outcome_frames == 79;
            held = done ? ENTER : NOTHING;
            if (done) {
                replay.expectations.push_back({host.polls, "cleared", {}});
                for (const auto& [key, value] : state_of(game))
                    replay.expectations.back().values[key] = value;
            }
        }
        const bool ran = frame(game, held);
        ASSERT_TRUE(ran || (done && n == levels)) << "the loop ended";
        if (starts_a_move && moves_made < route.size()) {
            ASSERT_EQ(game.play.step, 1) << "move " << moves_made << " of the route " << moves << " was refused";
            ++moves_made;
        }
        if (clear_frame == 0 && cleared(game.play))
            clear_frame = frames_run;
    }
    if (n < levels) {
        replay.expectations.push_back({host.polls, "next-level", {}});
        for (const auto& [key, value] : state_of(game))
            replay.expectations.back().values[key] = value;
    }
    replay.runs = run_lengths(host.recorded_polls);
    ASSERT_EQ(host.polls, static_cast<long>(host.recorded_polls.size()));

    const std::string header = "# GLIDORA replay: level " + std::to_string(n) +
                               " of media/mapy.txt, from its start to its clear.\n"
                               "# Written by ReplayTool.DISABLED_RecordEveryLevel; format in tests/replay_test.cpp.\n"
                               "# <count> <keys>: that many polls with those keys held ('-' for none).\n"
                               "# expect: the play state once the polls above have been made.\n";
    fs::create_directories(REPLAY_DIR);
    write_replay(replay_path(n), replay, header);
    std::printf("level %2d: %3zu moves, cleared in frame %5ld of %5d (%3d%% of the countdown at 60 frames a second)\n"
                "          %s\n",
                n, route.size(), clear_frame, level_allowance(n) * FRAMES_PER_SECOND,
                static_cast<int>(100 * clear_frame / (level_allowance(n) * FRAMES_PER_SECOND)), moves.c_str());
}

TEST(ReplayTool, DISABLED_RecordEveryLevel)
{
    const int levels = count_levels();
    for (const int n : levels_to_record(levels))
        record_level(n, levels);
}

}  // namespace
