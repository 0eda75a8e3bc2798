#pragma once

#include <allegro5/allegro.h>

// Whether the window's driver leaves the back buffer's picture in place
// through a flip (some copy it to the screen and keep it; most swap it for
// an older one or for nothing defined). Found out by trying, with a mark
// too dark to see, before the window shows anything: what the library
// reports of its swap method is not to be trusted under every X server.
bool back_buffer_survives_flips(ALLEGRO_DISPLAY* window);

// The flips the trial takes, whatever it finds: the title's first picture
// is the flip after them.
constexpr int BACK_BUFFER_TRIAL_FLIPS = 2;
