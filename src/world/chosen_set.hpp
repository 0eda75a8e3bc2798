#pragma once

#include <string>

// Which levels F2 plays, kept from one run to the next: the name of one of
// the player's own sets, or nothing for the game's own levels. One line in
// a small file beside the saved games.

constexpr const char* CHOSEN_SET_FILE = "media/zestaw.txt";

// The set's name, or empty: no file, a file that is not a regular one, or
// a name that is no set's name (it would need mending) all mean the game's
// own levels.
std::string read_chosen_set();
// Written whole or not at all; empty chooses the game's own levels.
bool write_chosen_set(const std::string& name);
