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
// every rest its own length, every flip 1/60 s), and those calls follow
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
// tests/replays/labyrinth_level1.txt plays level 1 of media/mapy.txt to
// its clear. It is written by the disabled test ReplayTool below, which
// steers by a breadth-first search to the nearest item or food. When
// level 1 of media/mapy.txt changes, the "composed" expectation fails;
// write the replay again with
//
//     build/tests/glidora_tests --gtest_also_run_disabled_tests --gtest_filter='ReplayTool.*'
//
// and commit the new file.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "snake_fixtures.hpp"

namespace {

using namespace snake;
namespace fs = std::filesystem;

const fs::path REPLAY_DIR = fs::path(__FILE__).parent_path() / "replays";
const fs::path LEVEL1_REPLAY = REPLAY_DIR / "labyrinth_level1.txt";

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
    file << "start labyrinth" << (replay.saved.empty() ? "" : " " + replay.saved) << '\n';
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

// Plays the script through the frame loop and checks each expectation once
// the polls above it have been made. Returns the dump of the end state.
std::string play_replay(const Replay& replay)
{
    TinyScreen tiny;
    HeadlessPlay game;
    start_play(game, LABYRINTH_GEOMETRY, replay.saved.empty() ? nullptr : replay.saved.c_str());
    for (const auto& [count, held] : replay.runs)
        hold_keys(held, static_cast<int>(count));
    std::size_t next = 0;
    while (!host.script.empty() && run_frames(game, 1) == 1) {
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
    return full_dump(game);
}

TEST(Replay, LabyrinthLevelOnePlaysToItsClearTheSameWayEveryTime)
{
    const Replay replay = read_replay(LEVEL1_REPLAY);
    ASSERT_FALSE(replay.runs.empty());
    ASSERT_EQ(replay.expectations.size(), 3u);
    const Values& cleared = replay.expectations[1].values;
    EXPECT_EQ(cleared.at("outcome"), std::to_string(OUTCOME_CLEARED));
    EXPECT_EQ(cleared.at("items_left"), "0");
    const Values& next_level = replay.expectations[2].values;
    EXPECT_EQ(next_level.at("level"), "2");

    const std::string first = play_replay(replay);
    const std::string second = play_replay(replay);
    EXPECT_EQ(first, second);
    EXPECT_EQ(count_cells(CELL_ITEM) + count_cells(CELL_FOOD), 0) << "level 1 is bare";
}

// --- The tool that writes the replay -------------------------------------

TEST(ReplayTool, DISABLED_RecordLabyrinthLevel1)
{
    TinyScreen tiny;
    HeadlessPlay game;
    start_play(game, LABYRINTH_GEOMETRY);
    host.recording = true;
    Replay replay;

    ASSERT_TRUE(frame(game));
    replay.expectations.push_back({host.polls, "composed", {}});
    for (const char* key : {"board", "items_left", "clock_seconds", "head_x", "head_y", "lives", "level"})
        replay.expectations.back().values[key] = state_of(game).at(key);

    KeySet held;
    bool done = false;
    for (int frames_left = 20000; !done; --frames_left) {
        ASSERT_GT(frames_left, 0) << "no clear in sight";
        if (game.play.outcome == OUTCOME_NONE) {
            if (game.play.step == 0) {
                // Nothing left to reach once the last piece is under the
                // head: the next frame's count finds the level cleared.
                const int d = first_step_to_nearest_target(game.play);
                held = d >= 0 ? keys({STEER_DIRECTIONS[d].key}) : NOTHING;
            }
        } else {
            ASSERT_EQ(game.play.outcome, OUTCOME_CLEARED);
            // The frame that brings the banner to 80 waits; Enter in its own
            // poll ends the wait at once.
            done = game.play.outcome_frames == 79;
            held = done ? ENTER : NOTHING;
            if (done)
                replay.expectations.push_back({host.polls, "cleared", {}});
            if (done)
                for (const auto& [key, value] : state_of(game))
                    replay.expectations.back().values[key] = value;
        }
        ASSERT_TRUE(frame(game, held));
    }
    replay.expectations.push_back({host.polls, "next-level", {}});
    for (const auto& [key, value] : state_of(game))
        replay.expectations.back().values[key] = value;
    replay.runs = run_lengths(host.recorded_polls);
    ASSERT_EQ(host.polls, static_cast<long>(host.recorded_polls.size()));

    const std::string header =
        "# GLIDORA replay: level 1 of media/mapy.txt, from a fresh labyrinth game to its clear.\n"
        "# Written by ReplayTool.DISABLED_RecordLabyrinthLevel1; format in tests/replay_test.cpp.\n"
        "# <count> <keys>: that many polls with those keys held ('-' for none).\n"
        "# expect: the play state once the polls above have been made.\n";
    fs::create_directories(REPLAY_DIR);
    write_replay(LEVEL1_REPLAY, replay, header);
    std::printf("wrote %s: %zu runs, %ld polls\n", LEVEL1_REPLAY.c_str(), replay.runs.size(), host.polls);
}

}  // namespace
