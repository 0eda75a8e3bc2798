#include "world/command_line_set.hpp"

#include <utility>

static CommandLineSet named_set;
static bool named = false;

void remember_command_line_set(const std::string& path, const std::string& name, std::vector<LevelGrid> levels)
{
    named_set = {path, name, std::move(levels), true};
    named = true;
}

void forget_command_line_set()
{
    named_set = CommandLineSet{};
    named = false;
}

const CommandLineSet* command_line_set() { return named ? &named_set : nullptr; }

void play_command_line_set(bool played)
{
    if (named)
        named_set.played = played;
}
