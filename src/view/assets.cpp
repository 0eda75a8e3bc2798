#include "view/assets.hpp"

ALLEGRO_BITMAP* backdrop = nullptr;
ALLEGRO_BITMAP* sprites = nullptr;
ALLEGRO_BITMAP* screen_background = nullptr;
ALLEGRO_FONT* font_small = nullptr;
ALLEGRO_FONT* font_medium = nullptr;
ALLEGRO_FONT* font_large = nullptr;
