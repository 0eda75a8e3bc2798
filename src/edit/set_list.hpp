#pragma once

#include <string>

#include "edit/edited_set.hpp"
#include "edit/level_editor.hpp"

// The editor's first screen: the player's own level sets, to open one, or
// to begin a new one, empty or a copy of the game's own levels, under a
// name the player types. A set whose file does not follow the level file's
// layout is refused there, with the level tool's words, and left as it is.

struct SetListChoice {
    bool chosen = false;        // false: the list was left
    EditorExit exit = EDITOR_BACK;
    EditedSet set;
};

// `selected` names the set to show selected at first (the one edited last).
SetListChoice run_set_list(const std::string& selected);
