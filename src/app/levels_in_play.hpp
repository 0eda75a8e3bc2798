#pragma once

#include <string>
#include <vector>

// Which levels the labyrinth plays: the game's own (media/mapy.txt, saved
// in media/stg.txt, its records kept for the title), or a set of the
// player's (saved in its own progress file beside the game's, no records:
// the title's records stay those of the game's own levels).

void play_game_levels();
// The levels chosen for F2 in the level editor's list: the set named, or
// the game's own levels when none is named or the set is no more (gone,
// or no longer a set).
void play_chosen_levels();
// False, with the level tool's words in `problems`, when the file is no
// set or its name leaves nothing to name its saved game after.
bool play_set_file(const std::string& path, std::vector<std::string>& problems);

bool playing_game_levels();
// The set's name, for the title; empty for the game's own levels.
const std::string& set_in_play();
