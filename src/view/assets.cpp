#include "view/assets.hpp"

#include "host/host.hpp"

ALLEGRO_DISPLAY* display = nullptr;
ALLEGRO_BITMAP* screen_target = nullptr;
ALLEGRO_BITMAP* backdrop = nullptr;
ALLEGRO_BITMAP* sprites = nullptr;
ALLEGRO_BITMAP* screen_background = nullptr;
ALLEGRO_FONT* font_small = nullptr;
ALLEGRO_FONT* font_medium = nullptr;
ALLEGRO_FONT* font_large = nullptr;
ALLEGRO_SAMPLE* sample_time_up = nullptr;
ALLEGRO_SAMPLE* sample_s15 = nullptr;
ALLEGRO_SAMPLE* sample_s3 = nullptr;
ALLEGRO_SAMPLE* sample_s4 = nullptr;
ALLEGRO_SAMPLE* sample_s5 = nullptr;

ALLEGRO_KEYBOARD_STATE keyboard;
