#pragma once

#include "edit/edited_set.hpp"

// Plays the level shown, at once and as the labyrinth plays it (the same
// frame loop as F2): its countdown of 90 + 5 seconds a level number and
// five lives, the set's levels read from memory, nothing written, no
// progress and no records. It ends with Esc (the close button, a session
// ending), with the level cleared, or with the lives used up. The set is
// not touched; the board and the screen are left as the play leaves them.
// The player's own keys act during the play only: the editor reads the keys
// as they are.
void play_level_test(const EditedSet& set);
