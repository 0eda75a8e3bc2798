#pragma once

#include <allegro5/allegro.h>

// The picture every frame is drawn at, whatever the size of the window.
constexpr int DISPLAY_WIDTH = 1020;
constexpr int DISPLAY_HEIGHT = 700;

// Opened once at start-up and alive for the whole run.
extern ALLEGRO_DISPLAY* display;
// What frames are drawn into: a bitmap of the picture's size, presented
// into the window at each flip (host/picture_presenter).
extern ALLEGRO_BITMAP* screen_target;
