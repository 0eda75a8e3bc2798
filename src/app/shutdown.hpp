#pragma once

// Saves the labyrinth's progress, darkens the screen and releases the
// display and the bitmaps. Fonts and samples go with the library at exit.
void shutdown_game(int lives, int clock_seconds);

// The same without the save: after the level editor, which plays nothing
// that is saved, or after the title, whose play has saved already.
void close_game();

// A play left for the title: the save an exit writes, and the fade to
// black; the title fades in again after it.
void leave_play(int lives, int clock_seconds);

// The 55 frames of veils over whatever is on screen (step 2 of the above).
void fade_to_black();
