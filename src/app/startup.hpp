#pragma once

// The library, its add-ons, the window and every asset, then the level
// count. Prints one line per problem on standard error and returns false
// when the game cannot run; no sound device is not a problem.
bool init_game(int* level_count);
