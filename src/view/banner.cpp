#include "view/banner.hpp"

#include "view/sprites.hpp"

void draw_growing_banner(int row, int frames)
{
    const int f = frames;
    draw_sprite_scaled(sprite_rect(SPR_BANNER, row), BANNER_CENTRE_X - f, BANNER_TOP_Y + f, 4 * f + BANNER_MIN_WIDTH,
                       f + BANNER_MIN_HEIGHT);
}
