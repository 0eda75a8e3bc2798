#include "view/sounds.hpp"

#include "host/host.hpp"

// The eat and pick-up sounds share one bright sample, slowed down to two
// different depths.
void play_eat() { host_play_sample(SAMPLE_S15, 0.6f, 0.3f); }
void play_pickup() { host_play_sample(SAMPLE_S15, 0.3f, 0.4f); }
void play_crash() { host_play_sample(SAMPLE_S3, 1.0f, 1.3f); }
void play_level_cleared() { host_play_sample(SAMPLE_S5, 1.0f, 1.0f); }
void play_time_up() { host_play_sample(SAMPLE_TIME_UP, 1.0f, 1.0f); }
void play_life_lost() { host_play_sample(SAMPLE_S4, 1.3f, 0.7f); }
