#pragma once

#include "play/record_keeping.hpp"

// The run of the program after its start: the title leads to a play, to
// the editor or to the end; a play and the editor come back to it, fading
// out (the play saved as Esc saves it) and the title fading in again,
// until Esc on the title, the window closed or the session ending.
struct RunEnd {
    // The window closed or the session ended in a play, whose save is
    // still to be written (with the shutdown): what it left.
    bool play_ended_it;
    int lives;
    int clock_seconds;
};

RunEnd run_plays(RecordKeeper& record_keeper, int game_level_count);
