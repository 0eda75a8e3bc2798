#pragma once

// Everything on the play screen that does not change during a play, drawn
// once into screen_background. Also empties the board and, in the
// labyrinth, loads the current level into it.
void compose_play_background(int level_count);
// How many compositions were made so far: each is a picture of its own.
long background_compositions();
