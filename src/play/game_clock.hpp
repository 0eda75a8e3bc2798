/*
 * Moves a running clock by at most one second a call.
 */
#pragma once

#include "play/play_state.hpp"

void tick_clock(PlayState& play);
