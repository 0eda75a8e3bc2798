#include "view/banner.hpp"

#include "view/sprites.hpp"

void draw_growing_banner(int row, int frames)
{
    const BannerPlace at = banner_place(frames);
    draw_sprite_scaled(sprite_rect(SPR_BANNER, row), at.x, at.y, at.width, at.height);
}
