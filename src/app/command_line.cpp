#include "app/command_line.hpp"

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/levels_in_play.hpp"
#include "host/translation.hpp"
#include "world/classic_options.hpp"
#include "world/level_grid.hpp"
#include "world/level_set.hpp"

static bool usage()
{
    std::fprintf(stderr, "%s: glidora [--edit [FILE] | [--levels FILE] [--speed 1-5] [--edges walls|open] [--food 1|3|5]]\n",
                 translate("usage"));
    return false;
}

constexpr const char* OPTION_WORDS[CLASSIC_OPTION_COUNT] = {"--speed", "--edges", "--food"};

static int classic_option_named(std::string_view word)
{
    for (int option = 0; option < CLASSIC_OPTION_COUNT; ++option)
        if (word == OPTION_WORDS[option])
            return option;
    return -1;
}

// Each option once, in any order; --edit alone, for the editor plays no
// classic game.
bool read_command_line(int argc, char** argv, CommandLine& command)
{
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    // A file named like an option is more likely a mistyped option (a file
    // called so can be named ./-file).
    const auto a_file = [&](std::size_t i) { return i < words.size() && !words[i].empty() && words[i][0] != '-'; };
    if (!words.empty() && words[0] == "--edit" && (words.size() == 1 || (words.size() == 2 && a_file(1)))) {
        command.edit = true;
        command.edit_file = words.size() == 2 ? words[1] : "";
        return true;
    }
    bool levels_named = false;
    for (std::size_t i = 0; i < words.size(); i += 2) {
        const int option = classic_option_named(words[i]);
        if (words[i] == "--levels" && !levels_named && a_file(i + 1)) {
            command.levels_file = words[i + 1];
            levels_named = true;
        } else if (option < 0 || command.classic_named[option] || i + 1 >= words.size() ||
                   !read_classic_option(static_cast<ClassicOption>(option), std::string(words[i + 1]).c_str(),
                                        command.classic)) {
            return usage();
        } else {
            command.classic_named[option] = true;
        }
    }
    return true;
}

static bool report(const std::vector<std::string>& problems)
{
    for (const std::string& problem : problems)
        std::fprintf(stderr, "glidora: %s\n", problem.c_str());
    return false;
}

bool check_command_line_files(const CommandLine& command)
{
    std::vector<LevelGrid> levels;
    std::vector<std::string> problems;
    if (!use_command_line_set(command.levels_file, problems))
        return report(problems);
    std::error_code error;
    if (command.edit && !command.edit_file.empty() && std::filesystem::exists(command.edit_file, error) &&
        !read_level_set(command.edit_file, levels, problems, translate))
        return report(problems);
    return true;
}
