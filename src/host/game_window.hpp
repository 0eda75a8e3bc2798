#pragma once

#include <allegro5/allegro.h>

// The game's window: 1020 x 700 at first, resizable and maximisable, named
// GLIDORA and wearing the game's icon.
ALLEGRO_DISPLAY* open_game_window();

// F11: from the window to full screen and back. Over the full-screen
// picture the mouse pointer is hidden.
void toggle_full_screen(ALLEGRO_DISPLAY* window);
bool is_full_screen(ALLEGRO_DISPLAY* window);
