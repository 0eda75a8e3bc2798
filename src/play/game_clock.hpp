#pragma once

#include "world/play_state.hpp"

void tick_clock(PlayState& play);
