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
    std::fprintf(stderr, "%s: glidora [--edit [FILE] | [--levels FILE] [--speed 1-5] [--edges walls|open] [--food 1|3|5] "
                 "[--players 1|2] [--computers 0-3] [--skill easy|normal|hard]]\n",
                 translate("usage"));
    return false;
}

constexpr const char* OPTION_WORDS[CLASSIC_OPTION_COUNT] = {"--speed", "--edges", "--food"};
constexpr const char* LINE_UP_WORDS[LINE_UP_CHOICE_COUNT] = {"--players", "--computers", "--skill"};

template <int COUNT>
static int named_among(std::string_view word, const char* const (&words)[COUNT])
{
    for (int i = 0; i < COUNT; ++i)
        if (word == words[i])
            return i;
    return -1;
}

// The option a word names and its value, the next word, once.
static bool read_classic_word(std::string_view value, int option, CommandLine& command)
{
    if (command.classic_named[option] ||
        !read_classic_option(static_cast<ClassicOption>(option), std::string(value).c_str(), command.classic))
        return false;
    command.classic_named[option] = true;
    return true;
}

static bool read_line_up_word(std::string_view value, int choice, CommandLine& command)
{
    if (command.line_up_named[choice] ||
        !read_line_up_choice(static_cast<LineUpChoice>(choice), std::string(value).c_str(), command.line_up))
        return false;
    command.line_up_named[choice] = true;
    return true;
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
        const int option = named_among(words[i], OPTION_WORDS);
        const int choice = named_among(words[i], LINE_UP_WORDS);
        if (words[i] == "--levels" && !levels_named && a_file(i + 1)) {
            command.levels_file = words[i + 1];
            levels_named = true;
        } else if (i + 1 >= words.size() || !(option >= 0 ? read_classic_word(words[i + 1], option, command)
                                              : choice >= 0 && read_line_up_word(words[i + 1], choice, command))) {
            return usage();
        }
    }
    return line_up_allowed(command.line_up) || usage();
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
