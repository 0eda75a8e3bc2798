// Any replay file: every run the reader takes has polls to make and the
// polls of all of them stay countable; an expectation is never placed
// beyond them; and a replay read without a problem is written back and
// read again as the same replay (its saved game's blanks at the end as the
// writer leaves them), whose writing is then the very same bytes.

#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz_file.hpp"
#include "harness/replay_file.hpp"

// A line does not show the blanks at its end: the saved game keeps one.
static std::string saved_as_written(const std::string& saved)
{
    const std::size_t last = saved.find_last_not_of(' ');
    return last == std::string::npos ? "" : saved.substr(0, last + 1) + " ";
}

static bool same(const Replay& a, const Replay& b)
{
    if (a.variant != b.variant || saved_as_written(a.saved) != b.saved || a.turns != b.turns || !(a.runs == b.runs) ||
        a.expectations.size() != b.expectations.size())
        return false;
    for (std::size_t i = 0; i < a.expectations.size(); ++i)
        if (a.expectations[i].at_poll != b.expectations[i].at_poll ||
            a.expectations[i].label != b.expectations[i].label ||
            a.expectations[i].values != b.expectations[i].values)
            return false;
    return true;
}

// What write_replay wrote, read as bytes.
static std::string written(const Replay& replay, const std::string& path)
{
    if (!write_replay(path, replay, ""))
        __builtin_trap();
    std::string bytes;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char chunk[4096];
        for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
            bytes.append(chunk, got);
        std::fclose(file);
    }
    return bytes;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = write_fuzz_file(data, size);
    const std::string rewritten = path + ".rewritten";
    std::vector<std::string> problems;
    const Replay replay = read_replay(path, problems);
    long polls = 0;
    for (const PollRun& run : replay.runs) {
        if (run.count <= 0 || run.count > LONG_MAX - polls)
            __builtin_trap();
        polls += run.count;
    }
    for (const ReplayExpectation& expectation : replay.expectations)
        if (expectation.at_poll < 0 || expectation.at_poll > polls)
            __builtin_trap();
    if (!problems.empty())
        return 0;

    const std::string first = written(replay, rewritten);
    std::vector<std::string> again_problems;
    const Replay again = read_replay(rewritten, again_problems);
    if (!again_problems.empty() || !same(replay, again) || written(again, rewritten) != first)
        __builtin_trap();
    std::remove(rewritten.c_str());
    return 0;
}
