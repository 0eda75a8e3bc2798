#pragma once

#include <allegro5/allegro.h>

// Set-up of the real host that only start-up needs.

// From now on the window's close button counts as Esc, wherever Esc is
// tested.
void host_watch_display(ALLEGRO_DISPLAY* watched);
// Without an audio driver every sample start is a no-op.
void host_enable_sound();
