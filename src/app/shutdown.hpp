#pragma once

// Saves the labyrinth's progress, darkens the screen and releases the
// display and the bitmaps. Fonts and samples go with the library at exit.
void shutdown_game(int lives, int clock_seconds);

// The 55 frames of veils over whatever is on screen (step 2 of the above).
void fade_to_black();
