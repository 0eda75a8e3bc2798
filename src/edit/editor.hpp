#pragma once

#include <string>
#include <vector>

#include "edit/level_editor.hpp"

// The level editor as a mode of the game: from the title's key, or from the
// command line (glidora --edit [FILE]).

// With a file: that set is edited (a new one of a single empty level when
// the file is not there yet) and leaving it leaves the editor. Without: the
// list of the player's sets, until it is left. The composition it leaves
// behind is released, so a title can compose its own.
EditorExit run_editor(const std::string& file);

// The set a file holds, for the editor: false with the level tool's words
// when it is there but is no set. A file that is not there is a new set.
bool set_to_edit(const std::string& file, EditedSet& set, std::vector<std::string>& problems);
