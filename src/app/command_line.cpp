#include "app/command_line.hpp"

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/levels_in_play.hpp"
#include "host/translation.hpp"
#include "world/level_grid.hpp"
#include "world/level_set.hpp"

static bool usage()
{
    std::fprintf(stderr, "%s: glidora [--edit [FILE] | --levels FILE]\n", translate("usage"));
    return false;
}

bool read_command_line(int argc, char** argv, CommandLine& command)
{
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    if (words.empty())
        return true;
    // A file named like an option is more likely a mistyped option (a file
    // called so can be named ./-file).
    const auto a_file = [&](std::size_t i) { return i < words.size() && !words[i].empty() && words[i][0] != '-'; };
    if (words[0] == "--edit" && (words.size() == 1 || (words.size() == 2 && a_file(1)))) {
        command.edit = true;
        command.edit_file = words.size() == 2 ? words[1] : "";
        return true;
    }
    if (words[0] == "--levels" && words.size() == 2 && a_file(1)) {
        command.levels_file = words[1];
        return true;
    }
    return usage();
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
