#include "view/pause.hpp"

#include "view/sprites.hpp"

// A little wider than the window, as the title picture is.
constexpr int VEIL_WIDTH = 1024;
constexpr int VEIL_HEIGHT = 700;
// Dark grey at alpha 100: the picture beneath keeps 155/255 of its light.
constexpr unsigned char VEIL_GREY = 30;
constexpr unsigned char VEIL_ALPHA = 100;
constexpr int PAUSE_PANEL_X = 450;
constexpr int PAUSE_PANEL_Y = 310;

void draw_pause_veil()
{
    draw_sprite_tinted_scaled(sprite_rect(SPR_SHADE), al_map_rgba(VEIL_GREY, VEIL_GREY, VEIL_GREY, VEIL_ALPHA), 0, 0,
                              VEIL_WIDTH, VEIL_HEIGHT);
    draw_sprite(sprite_rect(SPR_PAUSE), PAUSE_PANEL_X, PAUSE_PANEL_Y);
}
