#pragma once

// The classic food falls where a generator the game never seeds puts it,
// so every run places the same pieces in the same order. The generator is
// GNU libc's rand(), which the game used first, computed here: the order
// is then the same on every machine (Windows' own rand() runs another, and
// a replay recorded on Linux would not play there).

// The next number, from 0 to 2^31 - 1, as glibc's rand() gives it.
int fixed_random();

// Back to where srand(seed) puts glibc's rand(); a program that never
// calls it starts as from seed 1.
void restart_fixed_random(unsigned seed);
