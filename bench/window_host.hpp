#pragma once

#include <functional>
#include <vector>

// The benchmark's host: Allegro's own clock, rests and flips in a real
// window, but the keys come from the benchmark, which steers the snake
// without anyone at the keyboard.

// Asked at every poll for the arrow (or 0) to hold.
extern std::function<int()> bench_held_key;
// Seconds the pacing slept since they were last taken: a frame's own work
// is its whole time less these.
double take_slept_seconds();
// Flips since the start.
extern long bench_flips;
