#pragma once

// The set the command line named for the run (glidora --levels FILE): a set
// a friend shared, as it was read before the window opened. F2 plays it
// until the editor's list chooses other levels for F2 (and again once the
// list chooses it back); the player's own sets take it in only as a copy
// the player asks for.

#include <string>
#include <vector>

#include "world/level_grid.hpp"

struct CommandLineSet {
    std::string path;  // as the command line gave it
    std::string name;  // the set's, from its file's name
    std::vector<LevelGrid> levels;
    bool played = true;  // F2 plays it
};

void remember_command_line_set(const std::string& path, const std::string& name, std::vector<LevelGrid> levels);
void forget_command_line_set();
// None (null) when the command line named no set.
const CommandLineSet* command_line_set();
void play_command_line_set(bool played);
