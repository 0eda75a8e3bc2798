#include "view/snake_picture.hpp"

#include "view/sprites.hpp"
#include "world/play_state.hpp"

// While an outcome is shown the head grows around a point this far right of
// and below its corner, in both variants (not cell_size / 2: the picture
// was drawn for the 40-pixel cell).
constexpr int GROWN_HEAD_CENTRE = 19;

constexpr int BANNER_CENTRE_X = 430;
constexpr int BANNER_TOP_Y = 200;
constexpr int BANNER_MIN_WIDTH = 160;
constexpr int BANNER_MIN_HEIGHT = 2;

void draw_classic_food(const PlayScene& scene)
{
    if (scene.food_shown)
        draw_sprite_scaled(sprite_rect(SPR_FOOD), cell_left(scene.food_col), cell_top(scene.food_row), cell_size,
                           cell_size);
}

void draw_body(const PlayScene& scene)
{
    if (scene.body_length < 1)
        return;
    const SpriteRect segment = sprite_rect(SPR_BODY);
    // Each segment once, later ones over earlier ones; at a corner two
    // neighbours overlap in the middle of the move. Held, the whole body
    // reaches the display as one batch, still in this order.
    al_hold_bitmap_drawing(true);
    for (int m = 0; m < scene.body_length; ++m)
        draw_sprite_scaled(segment, scene.body_x[m], scene.body_y[m], cell_size, cell_size);
    al_hold_bitmap_drawing(false);
}

void draw_head(const PlayScene& scene)
{
    const SpriteRect picture = sprite_rect(SPR_HEAD, scene.head_heading);
    const int grown = scene.head_grown;
    if (grown == 0) {
        draw_sprite_scaled(picture, scene.head_x, scene.head_y, cell_size, cell_size);
        return;
    }
    const int corner = GROWN_HEAD_CENTRE - grown / 2;
    draw_sprite_scaled(picture, scene.head_x + corner, scene.head_y + corner, grown, grown);
}

void draw_pending_segment(const PlayScene& scene)
{
    const SpriteRect segment = sprite_rect(SPR_BODY);
    for (int i = 0; i < scene.pending_segments; ++i)
        draw_sprite_scaled(segment, scene.pending_x, scene.pending_y, cell_size, cell_size);
}

void draw_outcome_banner(const PlayScene& scene)
{
    if (scene.banner == OUTCOME_NONE)
        return;
    const int f = scene.banner_size;
    draw_sprite_scaled(sprite_rect(SPR_BANNER, scene.banner), BANNER_CENTRE_X - f, BANNER_TOP_Y + f,
                       4 * f + BANNER_MIN_WIDTH, f + BANNER_MIN_HEIGHT);
}
