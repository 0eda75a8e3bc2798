#pragma once

#include <string>

// The player's own files (the saved game, the records) lie together in
// one folder, apart from the game's media, which the game only reads. It is
// media/ below the working directory unless the machine's start names
// another: on Linux the launcher starts the game in the player's own
// folder, so media/ is theirs; on Windows the game runs from wherever it
// was unzipped, and the player's files go to %APPDATA%\glidora\.

// The path of the player's file `name` (a bare file name).
std::string player_file(const char* name);

// From now on the player's files lie in `folder` (a path ending in a
// separator).
void use_player_folder(const std::string& folder);
