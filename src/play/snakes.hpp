#pragma once

#include "world/play_state.hpp"

// The snakes of a play: the play's own (snake 0), then, in a classic game
// of several, its rivals.

inline int snakes_in_play(const PlayState& play)
{
    return variant == VARIANT_CLASSIC && snake_count(play.line_up) > 1 ? snake_count(play.line_up) : 1;
}

inline bool several_snakes(const PlayState& play) { return snakes_in_play(play) > 1; }

inline Snake& snake_of(PlayState& play, int i) { return i == 0 ? play : play.rivals[i - 1]; }
inline const Snake& snake_of(const PlayState& play, int i) { return i == 0 ? play : play.rivals[i - 1]; }
