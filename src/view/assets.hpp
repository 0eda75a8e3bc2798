#pragma once

#include <allegro5/allegro.h>
#include <allegro5/allegro_audio.h>
#include <allegro5/allegro_font.h>

// Loaded once at start-up and alive for the whole run.
extern ALLEGRO_DISPLAY* display;
// What frames are drawn into: the display's back buffer in the game, a
// memory bitmap of the same size in the headless tests.
extern ALLEGRO_BITMAP* screen_target;
extern ALLEGRO_BITMAP* backdrop;
extern ALLEGRO_BITMAP* sprites;
// Always exactly one bitmap: the title picture, then each composition.
extern ALLEGRO_BITMAP* screen_background;
extern ALLEGRO_FONT* font_small;
extern ALLEGRO_FONT* font_medium;
extern ALLEGRO_FONT* font_large;
extern ALLEGRO_SAMPLE* sample_time_up;
extern ALLEGRO_SAMPLE* sample_s15;
extern ALLEGRO_SAMPLE* sample_s3;
extern ALLEGRO_SAMPLE* sample_s4;
extern ALLEGRO_SAMPLE* sample_s5;

constexpr int DISPLAY_WIDTH = 1020;
constexpr int DISPLAY_HEIGHT = 700;

constexpr const char* BACKDROP_FILE = "media/tlo2.jpg";
constexpr const char* SPRITES_FILE = "media/el.png";
constexpr const char* PLAY_PICTURE_FILE = "media/tpp.jpg";
constexpr const char* FONT_FILE = "media/arial.ttf";
constexpr int FONT_SMALL_SIZE = 18;
constexpr int FONT_MEDIUM_SIZE = 26;
constexpr int FONT_LARGE_SIZE = 32;
