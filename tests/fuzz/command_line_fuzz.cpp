// Any command line (the input's words apart at zero bytes): the reader
// takes only the forms the game has (nothing, --edit, --edit FILE,
// --levels FILE, a file never named like an option, and beside all but
// --edit the classic's --speed, --edges, --food, --players, --computers
// and --skill, each once, four snakes at most), and what it took, given to
// it again as a launcher would pass it on, reads the same.

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/command_line.hpp"

// The usage a refused line prints needs no catalog here.
const char* translate(const char* text) { return text; }

// The usage goes to standard error for each line refused; here, nowhere.
static bool read_quietly(const std::vector<std::string>& words, CommandLine& command)
{
    std::vector<char*> argv = {const_cast<char*>("glidora")};
    for (const std::string& word : words)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    static const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const int standard_error = dup(2);
    dup2(nowhere, 2);
    const bool read = read_command_line(static_cast<int>(argv.size()) - 1, argv.data(), command);
    dup2(standard_error, 2);
    close(standard_error);
    return read;
}

// In the order of the ClassicOption and LineUpChoice values.
constexpr const char* OPTION_FLAGS[] = {"--speed", "--edges", "--food"};
constexpr const char* LINE_UP_FLAGS[] = {"--players", "--computers", "--skill"};

static std::vector<std::string> words_of(const CommandLine& command)
{
    if (command.edit)
        return command.edit_file.empty() ? std::vector<std::string>{"--edit"}
                                         : std::vector<std::string>{"--edit", command.edit_file};
    std::vector<std::string> words;
    if (!command.levels_file.empty())
        words = {"--levels", command.levels_file};
    for (int option = 0; option < CLASSIC_OPTION_COUNT; ++option)
        if (command.classic_named[option]) {
            words.push_back(OPTION_FLAGS[option]);
            words.push_back(classic_option_word(static_cast<ClassicOption>(option), command.classic));
        }
    for (int choice = 0; choice < LINE_UP_CHOICE_COUNT; ++choice)
        if (command.line_up_named[choice]) {
            words.push_back(LINE_UP_FLAGS[choice]);
            words.push_back(line_up_choice_word(static_cast<LineUpChoice>(choice), command.line_up));
        }
    return words;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> words;
    if (size > 0) {
        words.emplace_back();
        for (std::size_t at = 0; at < size; ++at) {
            if (data[at] == 0)
                words.emplace_back();
            else
                words.back() += static_cast<char>(data[at]);
        }
    }
    CommandLine command;
    if (!read_quietly(words, command))
        return 0;
    // Every word was taken: nothing beyond the forms passes.
    if (words_of(command).size() != words.size())
        __builtin_trap();
    for (const std::string* file : {&command.edit_file, &command.levels_file})
        if (!file->empty() && (*file)[0] == '-')
            __builtin_trap();
    if (command.edit && !command.levels_file.empty())
        __builtin_trap();
    CommandLine again;
    if (!read_quietly(words_of(command), again) || again.edit != command.edit ||
        again.edit_file != command.edit_file || again.levels_file != command.levels_file ||
        again.classic != command.classic || again.line_up != command.line_up || !line_up_allowed(command.line_up))
        __builtin_trap();
    for (int option = 0; option < CLASSIC_OPTION_COUNT; ++option)
        if (again.classic_named[option] != command.classic_named[option])
            __builtin_trap();
    for (int choice = 0; choice < LINE_UP_CHOICE_COUNT; ++choice)
        if (again.line_up_named[choice] != command.line_up_named[choice])
            __builtin_trap();
    return 0;
}
