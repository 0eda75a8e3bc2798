#include "view/clip.hpp"

#include <allegro5/allegro.h>

#include <algorithm>

ClipRect narrow_clip(int x, int y, int width, int height)
{
    ClipRect before{};
    al_get_clipping_rectangle(&before.x, &before.y, &before.width, &before.height);
    // An empty rectangle stays within the old one too.
    const int left = std::clamp(x, before.x, before.x + before.width);
    const int top = std::clamp(y, before.y, before.y + before.height);
    const int right = std::max(left, std::min(before.x + before.width, x + width));
    const int bottom = std::max(top, std::min(before.y + before.height, y + height));
    al_set_clipping_rectangle(left, top, right - left, bottom - top);
    return before;
}

void restore_clip(const ClipRect& before) { al_set_clipping_rectangle(before.x, before.y, before.width, before.height); }
