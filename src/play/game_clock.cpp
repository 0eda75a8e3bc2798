#include "play/game_clock.hpp"

void tick_clock(PlayState&) {}
