#pragma once

// The game's sound events: each starts one sample once and forgets it.
void play_eat();
void play_pickup();
void play_crash();
void play_level_cleared();
void play_time_up();
void play_life_lost();
