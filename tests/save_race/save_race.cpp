// Two copies of the game saving one file at once, a third reading it: the
// settings file saved in a loop by two writers of the game's own (each a
// process of its own, with settings of its own), while this one reads it
// as the game does, again and again. Every look must find one whole save,
// of one writer or the other, and no save may fail.
//
//   glidora_save_race FILE SECONDS      the race, reported on standard output
//   glidora_save_race --write FILE WRITER SECONDS     one writer (started by the race)
//
// Exit status 0 when every look and every save was whole.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "copy_process.hpp"
#include "world/regular_file.hpp"
#include "world/settings.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int WRITERS = 2;
// A writer under Wine takes a second or more to start; neither starts
// saving until both are there, so the two loops overlap from the first save.
constexpr auto START_WAIT = std::chrono::seconds(60);
constexpr std::size_t LARGEST_SAVE = 64 * 1024;

// Each writer's settings, told apart by every line it can change.
Settings writers_settings(int writer)
{
    Settings saved = DEFAULT_SETTINGS;
    saved.volume = writer == 0 ? 30 : 70;
    saved.muted = writer;
    saved.turns = writer == 0 ? TURNS_REMEMBERED : TURNS_HELD;
    saved.level_set = writer == 0 ? "Zamki" : "Labirynty na noc";
    return saved;
}

std::string started_mark(const std::string& file, int writer) { return file + ".started-" + std::to_string(writer); }

bool both_started(const std::string& file)
{
    for (int writer = 0; writer < WRITERS; ++writer)
        if (!fs::exists(fs::u8path(started_mark(file, writer))))
            return false;
    return true;
}

int write_in_a_loop(const std::string& file, int writer, int seconds)
{
    std::ofstream(fs::u8path(started_mark(file, writer))) << "started\n";
    const auto given_up = Clock::now() + START_WAIT;
    while (!both_started(file) && Clock::now() < given_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const Settings saved = writers_settings(writer);
    long saves = 0, failed = 0;
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < end) {
        ++saves;
        failed += !save_settings_to(file.c_str(), saved);
    }
    std::printf("writer %d: %ld saves, %ld failed\n", writer, saves, failed);
    return failed == 0 && saves > 0 ? 0 : 1;
}

int race(const std::string& file, const std::string& seconds)
{
    fs::create_directories(fs::u8path(file).parent_path());
    for (int writer = 0; writer < WRITERS; ++writer)
        fs::remove(fs::u8path(started_mark(file, writer)));
    std::string whole[WRITERS];
    for (int writer = 0; writer < WRITERS; ++writer)
        whole[writer] = settings_text(writers_settings(writer));
    if (!save_settings_to(file.c_str(), writers_settings(0))) {
        std::printf("the first save failed\n");
        return 1;
    }

    std::vector<CopyProcess> writers(WRITERS);
    for (int writer = 0; writer < WRITERS; ++writer)
        if (!start_copy(this_program(), {"--write", file, std::to_string(writer), seconds}, writers[writer])) {
            std::printf("writer %d could not be started\n", writer);
            return 1;
        }
    long looks = 0, broken = 0, seen[WRITERS] = {};
    int statuses[WRITERS] = {};
    bool ended[WRITERS] = {};
    std::string contents;
    while (!ended[0] || !ended[1]) {
        for (int writer = 0; writer < WRITERS; ++writer)
            ended[writer] = ended[writer] || copy_ended(writers[writer], statuses[writer]);
        ++looks;
        const bool read = read_regular_file(file.c_str(), contents, LARGEST_SAVE);
        bool one_of_them = false;
        for (int writer = 0; writer < WRITERS; ++writer)
            if (read && contents == whole[writer]) {
                ++seen[writer];
                one_of_them = true;
            }
        if (!one_of_them && broken++ < 5)
            std::printf("look %ld found %s (%zu bytes)\n", looks, read ? "no whole save" : "no file",
                        contents.size());
    }
    std::printf("%ld looks: %ld of writer 0's save, %ld of writer 1's, %ld of neither\n", looks, seen[0], seen[1],
                broken);
    bool whole_race = broken == 0 && seen[1] > 0;
    for (int writer = 0; writer < WRITERS; ++writer) {
        fs::remove(fs::u8path(started_mark(file, writer)));
        if (statuses[writer] != 0) {
            std::printf("writer %d ended with status %d\n", writer, statuses[writer]);
            whole_race = false;
        }
    }
    return whole_race ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.size() == 2)
        return race(words[0], words[1]);
    if (words.size() == 4 && words[0] == "--write")
        return write_in_a_loop(words[1], std::atoi(words[2].c_str()), std::atoi(words[3].c_str()));
    std::fprintf(stderr, "usage: glidora_save_race FILE SECONDS\n");
    return 2;
}
