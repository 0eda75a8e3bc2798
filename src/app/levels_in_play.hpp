#pragma once

#include <string>
#include <vector>

// Which levels the labyrinth plays: the game's own (media/mapy.txt, saved
// in media/stg.txt), or a set of the player's (saved in its own progress
// file beside the game's, its records kept under its name). The set is the
// one the settings choose for F2, unless the command line named one for
// the run, until the editor's list chooses other levels for F2.

// The set the command line names, played whatever the settings choose;
// none for an empty path. False, with the level tool's
// words in `problems`, when the file is no set or its name leaves nothing
// to name its saved game after.
bool use_command_line_set(const std::string& path, std::vector<std::string>& problems);

// The levels F2 plays, as they are now: the set of the command line while
// it is played (world/command_line_set); otherwise the set the settings
// name, or the game's own levels when none is named or the set is no more
// (gone, or no longer a set).
void follow_level_choice();

// The name of the set the settings chose whose file has gone (or is no set
// any more), so that F2 plays the game's own levels instead: once, for the
// title to tell, then empty for the rest of the run.
std::string unread_set_to_tell();

bool playing_game_levels();
// The set's name, for the title; empty for the game's own levels.
const std::string& set_in_play();
