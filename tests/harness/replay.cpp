#include "harness/replay.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "play/frame_loop.hpp"
#include "play/resets.hpp"
#include "world/board.hpp"
#include "world/fixed_random.hpp"
#include "world/geometry.hpp"
#include "world/progress_file.hpp"
#include "world/settings.hpp"

#ifndef GLIDORA_SOURCE_DIR
#error "the replays live in the source tree: GLIDORA_SOURCE_DIR"
#endif

namespace {

namespace fs = std::filesystem;

struct KeyName {
    const char* name;
    int key;
};

constexpr KeyName KEY_NAMES[] = {
    {"LEFT", ALLEGRO_KEY_LEFT},   {"RIGHT", ALLEGRO_KEY_RIGHT}, {"UP", ALLEGRO_KEY_UP}, {"DOWN", ALLEGRO_KEY_DOWN},
    {"ENTER", ALLEGRO_KEY_ENTER}, {"SPACE", ALLEGRO_KEY_SPACE}, {"R", ALLEGRO_KEY_R},   {"ESC", ALLEGRO_KEY_ESCAPE},
};

struct VariantName {
    const char* name;
    const VariantGeometry& geometry;
};

const VariantName VARIANT_NAMES[] = {
    {"classic", CLASSIC_GEOMETRY},
    {"labyrinth", LABYRINTH_GEOMETRY},
};

// In the order of the TurnRule values.
constexpr const char* TURN_RULE_NAMES[] = {"remembered", "held"};
constexpr char TAP_MARK = '^';

// Empty when a key of the sets has no name.
std::string key_set_text(const KeySet& held, const KeySet& tapped)
{
    std::string text;
    std::size_t named = 0;
    for (const KeySet* set : {&held, &tapped})
        for (const KeyName& k : KEY_NAMES) {
            if (!set->test(k.key))
                continue;
            text += (text.empty() ? "" : "+") + std::string(set == &tapped ? 1 : 0, TAP_MARK) + k.name;
            ++named;
        }
    if (named != held.count() + tapped.count())
        return "";
    return text.empty() ? "-" : text;
}

bool read_key_set(const std::string& text, KeySet& held, KeySet& tapped)
{
    held.reset();
    tapped.reset();
    if (text == "-")
        return true;
    std::stringstream parts(text);
    std::string part;
    while (std::getline(parts, part, '+')) {
        KeySet& set = !part.empty() && part[0] == TAP_MARK ? tapped : held;
        const std::string name = &set == &tapped ? part.substr(1) : part;
        bool known = false;
        for (const KeyName& k : KEY_NAMES) {
            if (name == k.name) {
                set.set(k.key);
                known = true;
            }
        }
        if (!known)
            return false;
    }
    return !text.empty();
}

const VariantGeometry* geometry_of(int variant_number)
{
    for (const VariantName& v : VARIANT_NAMES)
        if (v.geometry.variant == variant_number)
            return &v.geometry;
    return nullptr;
}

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

// Everything a play leaves behind, for comparing two runs of one script.
std::string full_dump(const HeadlessPlay& game)
{
    std::ostringstream out;
    for (const auto& [key, value] : replay_state(game))
        out << key << '=' << value << ' ';
    const PlayState& p = game.play;
    out << p.last_tick << ' ' << p.motion << ' ';
    for (bool lock : p.locks)
        out << lock;
    out << ' ' << p.head_col << ' ' << p.head_row << '\n';
    for (std::size_t i = 0; i < game.trail_x.size(); ++i)
        out << game.trail_x[i] << ',' << game.trail_y[i] << ' ';
    out << '\n' << host.now << ' ' << host.polls << ' ' << host.flips << ' ' << host.idles << ' ' << host.readings;
    for (const SampleStart& s : host.samples)
        out << ' ' << s.sample << ':' << s.gain << ':' << s.speed << ':' << s.flip;
    return out.str();
}

void check_expectation(const ReplayExpectation& expected, const HeadlessPlay& game, ReplayRun& run)
{
    const ReplayValues actual = replay_state(game);
    for (const auto& [key, value] : expected.values) {
        const auto found = actual.find(key);
        std::ostringstream why;
        if (found == actual.end())
            why << "'" << expected.label << "': no field " << key;
        else if (found->second != value)
            why << "'" << expected.label << "' after poll " << expected.at_poll << ": " << key << " is "
                << found->second << ", expected " << value
                << (expected.label == "composed" ? " (has the level changed? record the replay again)" : "");
        if (!why.str().empty())
            run.mismatches.push_back(why.str());
    }
}

}  // namespace

Replay read_replay(const std::string& path, std::vector<std::string>& problems)
{
    Replay replay;
    std::ifstream file(path);
    if (!file) {
        problems.push_back("cannot read " + path);
        return replay;
    }
    long polls = 0;
    bool started = false;
    int line_number = 0;
    std::string line;
    while (std::getline(file, line)) {
        ++line_number;
        const std::string place = path + ":" + std::to_string(line_number) + ": ";
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "start") {
            started = true;
            std::string variant_name;
            words >> variant_name;
            replay.variant = 0;
            for (const VariantName& v : VARIANT_NAMES)
                if (variant_name == v.name)
                    replay.variant = v.geometry.variant;
            if (replay.variant == 0)
                problems.push_back(place + "no variant named '" + variant_name + "'");
            std::string rest;
            std::getline(words, rest);
            const auto begin = rest.find_first_not_of(' ');
            // The progress file ends in a blank, which a line does not show.
            replay.saved = begin == std::string::npos ? "" : rest.substr(begin) + " ";
        } else if (first == "turns") {
            std::string rule;
            words >> rule;
            replay.turns = -1;
            for (int r = 0; r < 2; ++r)
                if (rule == TURN_RULE_NAMES[r])
                    replay.turns = r;
            if (replay.turns < 0)
                problems.push_back(place + "turns are 'remembered' or 'held', not '" + rule + "'");
        } else if (first == "expect") {
            ReplayExpectation expectation{polls, "", {}};
            words >> expectation.label;
            std::string pair;
            while (words >> pair) {
                const auto equals = pair.find('=');
                if (equals == std::string::npos)
                    problems.push_back(place + "'" + pair + "' is no key=value");
                else
                    expectation.values[pair.substr(0, equals)] = pair.substr(equals + 1);
            }
            replay.expectations.push_back(expectation);
        } else {
            std::string held_text;
            words >> held_text;
            char* end = nullptr;
            const long count = std::strtol(first.c_str(), &end, 10);
            KeySet held, tapped;
            if (*end != '\0' || count <= 0 || !read_key_set(held_text, held, tapped)) {
                problems.push_back(place + "'" + line + "' is no run of polls");
                continue;
            }
            replay.runs.push_back({count, held, tapped});
            polls += count;
        }
    }
    if (!started)
        problems.push_back(path + ": no start line");
    else if (replay.turns < 0)
        problems.push_back(path + ": no turns line");
    return replay;
}

bool write_replay(const std::string& path, const Replay& replay, const std::string& header)
{
    std::ostringstream text;
    text << header;
    std::string variant_name;
    for (const VariantName& v : VARIANT_NAMES)
        if (v.geometry.variant == replay.variant)
            variant_name = v.name;
    if (variant_name.empty() || replay.turns < 0 || replay.turns > 1)
        return false;
    const std::string saved = replay.saved.substr(0, replay.saved.find_last_not_of(' ') + 1);
    text << "start " << variant_name << (saved.empty() ? "" : " " + saved) << '\n';
    text << "turns " << TURN_RULE_NAMES[replay.turns] << '\n';
    long polls = 0;
    std::size_t next = 0;
    const auto write_expectations = [&] {
        for (; next < replay.expectations.size() && replay.expectations[next].at_poll <= polls; ++next) {
            text << "expect " << replay.expectations[next].label;
            for (const auto& [key, value] : replay.expectations[next].values)
                text << ' ' << key << '=' << value;
            text << '\n';
        }
    };
    for (const PollRun& run : replay.runs) {
        write_expectations();
        const std::string keys_text = key_set_text(run.held, run.tapped);
        if (keys_text.empty())
            return false;
        text << run.count << ' ' << keys_text << '\n';
        polls += run.count;
    }
    write_expectations();
    std::ofstream file(path, std::ios::binary);
    file << text.str();
    return static_cast<bool>(file.flush());
}

bool operator==(const PollRun& a, const PollRun& b)
{
    return a.count == b.count && a.held == b.held && a.tapped == b.tapped;
}

std::vector<PollRun> run_lengths(const std::vector<KeySet>& polls, const std::vector<KeySet>& taps)
{
    std::vector<PollRun> runs;
    for (std::size_t i = 0; i < polls.size(); ++i) {
        const KeySet tapped = i < taps.size() ? taps[i] : KeySet{};
        if (!runs.empty() && runs.back().held == polls[i] && runs.back().tapped == tapped)
            ++runs.back().count;
        else
            runs.push_back({1, polls[i], tapped});
    }
    return runs;
}

ReplayValues replay_state(const HeadlessPlay& game)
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

void start_replay(HeadlessPlay& game, const Replay& replay)
{
    const VariantGeometry* geometry = geometry_of(replay.variant);
    restart_fixed_random(1);
    start_play(game, geometry ? *geometry : LABYRINTH_GEOMETRY, replay.saved.empty() ? nullptr : replay.saved.c_str());
    game.play.remember_turns = replay.turns == TURNS_REMEMBERED;
}

void queue_replay_keys(const Replay& replay)
{
    for (const PollRun& run : replay.runs)
        for (long i = 0; i < run.count; ++i) {
            if (run.tapped.any())
                tap_keys(run.tapped);
            hold_keys(run.held);
        }
}

bool level_cleared(const PlayState& play)
{
    return play.items_left == 0 && (play.outcome == OUTCOME_CLEARED || play.outcome == OUTCOME_GAME_END);
}

ReplayRun play_replay(const Replay& replay)
{
    HeadlessPlay game;
    start_replay(game, replay);
    queue_replay_keys(replay);
    ReplayRun run;
    std::size_t next = 0;
    long frames_run = 0;
    while (!host.script.empty() && !run.loop_ended) {
        run.loop_ended = run_frames(game, 1) == 0;
        ++frames_run;
        if (run.clear_frame == 0 && replay.variant == VARIANT_LABYRINTH && level_cleared(game.play))
            run.clear_frame = frames_run;
        for (; next < replay.expectations.size() && replay.expectations[next].at_poll <= host.polls; ++next)
            check_expectation(replay.expectations[next], game, run);
    }
    if (!host.script.empty())
        run.mismatches.push_back("the loop ended before the script, " + std::to_string(host.script.size()) +
                                 " polls early");
    for (; next < replay.expectations.size(); ++next)
        run.mismatches.push_back("'" + replay.expectations[next].label + "' was never reached");
    if (host.budget_spent)
        run.mismatches.push_back("a wait outlasted the poll budget");
    run.dump = full_dump(game);
    return run;
}

// Not from __FILE__: a build that maps its source prefix away (as Debian's
// does) leaves that relative to a folder the tests do not run in.
std::string replay_dir() { return (fs::path(GLIDORA_SOURCE_DIR) / "tests" / "replays").string(); }

std::string level_replay_name(int level_number)
{
    char name[32];
    std::snprintf(name, sizeof name, "level-%02d.txt", level_number);
    return name;
}

std::string level_replay_saved_game(int level_number)
{
    if (level_number == 1)
        return "";
    return std::to_string(level_number) + " " + std::to_string(FRESH_PROGRESS.lives) + " " +
           std::to_string(level_allowance(level_number)) + " ";
}
