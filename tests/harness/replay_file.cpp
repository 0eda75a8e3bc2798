#include "harness/replay_file.hpp"

#include <allegro5/keycodes.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "world/geometry.hpp"
#include "world/settings.hpp"

namespace {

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
// In the order of the ClassicOption values.
constexpr const char* OPTION_NAMES[] = {"speed", "edges", "food"};
constexpr char TAP_MARK = '^';

// Empty when a key of the sets has no name.
std::string key_set_text(const HeldKeys& held, const HeldKeys& tapped)
{
    std::string text;
    std::size_t named = 0;
    for (const HeldKeys* set : {&held, &tapped})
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

bool read_key_set(const std::string& text, HeldKeys& held, HeldKeys& tapped)
{
    held.reset();
    tapped.reset();
    if (text == "-")
        return true;
    std::stringstream parts(text);
    std::string part;
    while (std::getline(parts, part, '+')) {
        HeldKeys& set = !part.empty() && part[0] == TAP_MARK ? tapped : held;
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
        } else if (first == "options") {
            std::string name, value;
            while (words >> name >> value) {
                bool known = false;
                for (int option = 0; option < CLASSIC_OPTION_COUNT; ++option)
                    if (name == OPTION_NAMES[option])
                        known = read_classic_option(static_cast<ClassicOption>(option), value.c_str(), replay.options);
                if (!known)
                    problems.push_back(place + "no option '" + name + "' of value '" + value + "'");
            }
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
            errno = 0;
            const long count = std::strtol(first.c_str(), &end, 10);
            HeldKeys held, tapped;
            if (*end != '\0' || errno == ERANGE || count <= 0 || !read_key_set(held_text, held, tapped)) {
                problems.push_back(place + "'" + line + "' is no run of polls");
                continue;
            }
            if (count > LONG_MAX - polls) {
                problems.push_back(place + "'" + line + "' takes the polls past " + std::to_string(LONG_MAX));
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
    if (!is_standard(replay.options)) {
        text << "options";
        for (int option = 0; option < CLASSIC_OPTION_COUNT; ++option)
            text << ' ' << OPTION_NAMES[option] << ' '
                 << classic_option_word(static_cast<ClassicOption>(option), replay.options);
        text << '\n';
    }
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
        // A run the reader would refuse is not written.
        if (keys_text.empty() || run.count <= 0 || run.count > LONG_MAX - polls)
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

std::vector<PollRun> run_lengths(const std::vector<HeldKeys>& polls, const std::vector<HeldKeys>& taps)
{
    std::vector<PollRun> runs;
    for (std::size_t i = 0; i < polls.size(); ++i) {
        const HeldKeys tapped = i < taps.size() ? taps[i] : HeldKeys{};
        if (!runs.empty() && runs.back().held == polls[i] && runs.back().tapped == tapped)
            ++runs.back().count;
        else
            runs.push_back({1, polls[i], tapped});
    }
    return runs;
}
