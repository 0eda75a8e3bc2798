#pragma once

#include <vector>

#include "world/play_state.hpp"

// The play of the chosen variant, ready for its first frame. The trail
// tables live in the two vectors for the rest of the run.
void set_up_play(PlayState& play, int level_count, std::vector<int>& trail_x, std::vector<int>& trail_y);
