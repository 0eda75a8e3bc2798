// glidora-record-replay: writes the replays that prove a play, through the
// real frame loop of the game without a window.
//
//     glidora-record-replay [--into DIR] LEVEL...   level-NN.txt for each level
//     glidora-record-replay [--into DIR] classic    classic.txt
//     glidora-record-replay [--into DIR]            every level and the classic play
//
// DIR is the source tree's tests/replays/ unless named. Each replay written
// is read back and played once more before the command counts it done.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "classic_recorder.hpp"
#include "harness/headless.hpp"
#include "harness/replay.hpp"
#include "level_recorder.hpp"
#include "world/level_file.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* USAGE = "usage: glidora-record-replay [--into DIR] [LEVEL... | classic]\n";

struct Request {
    fs::path into;
    bool classic = false;
    std::vector<int> levels;
    bool every_level = false;
};

bool read_arguments(int argc, char** argv, Request& request)
{
    request.into = replay_dir();
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--into" && i + 1 < argc) {
            request.into = fs::absolute(argv[++i]);
        } else if (word == "classic") {
            request.classic = true;
        } else {
            char* end = nullptr;
            const long n = std::strtol(word.c_str(), &end, 10);
            if (word.empty() || *end != '\0' || n < 1 || n > 999)
                return false;
            request.levels.push_back(static_cast<int>(n));
        }
    }
    request.every_level = !request.classic && request.levels.empty();
    request.classic = request.classic || request.every_level;
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    Request request;
    if (!read_arguments(argc, argv, request)) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    fs::create_directories(request.into);
    start_headless_allegro();
    const int level_count = count_levels();
    if (request.every_level)
        for (int n = 1; n <= level_count; ++n)
            request.levels.push_back(n);
    bool all_written = true;
    for (const int n : request.levels) {
        if (n > level_count) {
            std::fprintf(stderr, "level %d: media/mapy.txt holds %d levels\n", n, level_count);
            all_written = false;
            continue;
        }
        all_written = record_level(n, level_count, (request.into / level_replay_name(n)).string()) && all_written;
    }
    if (request.classic)
        all_written = record_classic((request.into / CLASSIC_REPLAY_NAME).string()) && all_written;
    stop_headless();
    return all_written ? 0 : 1;
}
