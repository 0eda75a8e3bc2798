#pragma once

#include "world/step_asks.hpp"

// The game's sound events: each starts one sample once and forgets it.
void play_sound(SoundEvent sound);
