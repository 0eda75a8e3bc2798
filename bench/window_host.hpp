#pragma once

#include <functional>
#include <vector>

// The benchmark's host: Allegro's own clock, rests and flips in a real
// window, but the keys come from the benchmark, which steers the snake
// without anyone at the keyboard.

// Asked at every poll for the arrow (or 0) to hold.
extern std::function<int()> bench_held_key;
// The clock at the return of every flip, and how long the pacing waited
// before it: a frame's own work is the time between two flips less that
// wait.
extern std::vector<double> bench_flip_times;
extern std::vector<double> bench_paced_waits;
