#pragma once

#include "world/records_file.hpp"

enum TitleChoice : int {
    TITLE_LEAVE = 0,     // Esc: the variant and the geometry stay 0
    TITLE_PLAY = 1,      // F1 or F2: the variant and its geometry are set
    TITLE_SETTINGS = 2,  // F3: the settings, which come back to the title
    TITLE_EDIT = 3,      // F4: the level editor
    TITLE_RECORDS = 4,   // F5: the records, which come back to the title
};

// How the title comes up: at the start of the run it fades in; back from
// the editor, the settings or the records it is there at once, the same
// picture.
enum TitleEntry : int {
    TITLE_FADES_IN = 0,
    TITLE_AT_ONCE = 1,
};

// Composes the title picture, brings it up, waits for F1, F2, F4 or Esc (or
// the pad buttons that stand for them, named by a line while a pad is
// there) and fades out, but for F4: the editor comes at once. F3 opens the
// settings and F5 the records, and the title comes back after them. The
// first credit line shows the records of the classic's options and of the
// levels F2 plays; a line names the player's set F2 plays, when it plays
// one, and a last line who plays the classic and its options, when they are
// not one player alone and the game's own options.
TitleChoice run_title_screen(const Records& records, TitleEntry entry = TITLE_FADES_IN);
