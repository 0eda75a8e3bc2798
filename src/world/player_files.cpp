/*
 * Builds paths by putting one shared, replaceable folder prefix before a name.
 */
#include "world/player_files.hpp"

static std::string player_folder = "media/";

std::string player_file(const char* name) { return player_folder + name; }

void use_player_folder(const std::string& folder) { player_folder = folder; }
