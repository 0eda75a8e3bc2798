#pragma once

// The two codes of a play that also pick pictures: the head's row on the
// sprite sheet and the banner's. Kept here, below the play that sets them,
// so the drawing can name them too.

enum Heading : int {
    HEADING_NONE = 0,
    HEADING_LEFT = 1,
    HEADING_RIGHT = 2,
    HEADING_UP = 3,
    HEADING_DOWN = 4,
    HEADING_CRASHED = 5,
    HEADING_READY = 6,
};

enum Outcome : int {
    OUTCOME_NONE = 0,
    OUTCOME_CLEARED = 1,
    OUTCOME_CRASHED = 2,
    OUTCOME_TIME_UP = 3,
    OUTCOME_GAME_END = 4,
    // The last level of a set cleared: the game won, a banner of its own.
    OUTCOME_WON = 5,
};
