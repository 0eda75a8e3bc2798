#pragma once

#include <string>

#include "world/classic_options.hpp"
#include "world/line_up.hpp"

// What the game takes from its command line, the launcher passing it on:
//
//   glidora                   the title screen
//   glidora --edit [FILE]     the level editor: FILE's set, or the list of
//                             the player's own sets
//   glidora --levels FILE     the title, F2 playing the set in FILE (a set
//                             shared by a friend), its saved game kept in
//                             the player's folder under the set's name
//   --speed 1-5, --edges walls|open, --food 1|3|5
//                             the classic's options for this run, beside
//                             --levels or alone
//   --players 1|2, --computers 0-3, --skill easy|normal|hard
//                             who plays the classic in this run, four
//                             snakes at most, beside the options or alone
struct CommandLine {
    bool edit = false;
    std::string edit_file;
    std::string levels_file;
    ClassicOptions classic{};
    bool classic_named[CLASSIC_OPTION_COUNT] = {};
    LineUp line_up{};
    bool line_up_named[LINE_UP_CHOICE_COUNT] = {};
};

// Exit statuses of a start that goes no further.
constexpr int EXIT_BAD_FILE = 1;
constexpr int EXIT_USAGE = 2;

// False, with the usage on standard error, for arguments the game does not
// take, more than four snakes among them.
bool read_command_line(int argc, char** argv, CommandLine& command);

// The set a file names is read before the window opens: a file that is no
// set is refused with the level tool's words on standard error, one line
// per problem, and nothing is written over it. A file for --edit that is
// not there yet is a new set.
bool check_command_line_files(const CommandLine& command);
