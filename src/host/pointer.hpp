#pragma once

#include <allegro5/allegro.h>

#include "host/host.hpp"

// The mouse, for the level editor: installed when the machine has one (none
// is no error; the editor works from the keyboard too), and read in the
// picture's own pixels.
void start_pointer();
// Where the mouse points in the picture drawn into `window`, and its
// buttons, down now or pressed since the last read; off the picture when
// it is outside the window.
PointerState read_pointer(ALLEGRO_DISPLAY* window);
// The window position (x, y) of a back buffer `width` x `height` as a
// position in the picture it shows.
void window_to_picture(int width, int height, int& x, int& y);
