/*
 * Holds the shared window and drawing target, null until set elsewhere.
 */
#include "host/display.hpp"

ALLEGRO_DISPLAY* display = nullptr;
ALLEGRO_BITMAP* screen_target = nullptr;
