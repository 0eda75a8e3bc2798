#include "view/picture_presenter.hpp"

#include <initializer_list>

#include "view/assets.hpp"

// Two copies of the picture last presented, one per filter: shown at a
// whole multiple of its size (1:1 included) each pixel of the picture
// becomes a sharp square; at any other size it is smoothed, so that no
// row or column comes out twice as thick as its neighbours. Only the copy
// the present size needs is kept up to date; `shown` points at it.
static ALLEGRO_BITMAP* shown_sharp = nullptr;
static ALLEGRO_BITMAP* shown_smooth = nullptr;
static ALLEGRO_BITMAP* shown = nullptr;

PictureFrame picture_frame(int back_width, int back_height)
{
    PictureFrame frame{0, 0, back_width, back_height};
    // Compared crosswise, in integers: is the back buffer wider in shape
    // than the picture?
    if (back_width * DISPLAY_HEIGHT > back_height * DISPLAY_WIDTH)
        frame.width = (back_height * DISPLAY_WIDTH + DISPLAY_HEIGHT / 2) / DISPLAY_HEIGHT;
    else
        frame.height = (back_width * DISPLAY_HEIGHT + DISPLAY_WIDTH / 2) / DISPLAY_WIDTH;
    frame.x = (back_width - frame.width) / 2;
    frame.y = (back_height - frame.height) / 2;
    return frame;
}

static bool whole_multiple(const PictureFrame& frame)
{
    return frame.width % DISPLAY_WIDTH == 0 && frame.height % DISPLAY_HEIGHT == 0 &&
           frame.width / DISPLAY_WIDTH == frame.height / DISPLAY_HEIGHT;
}

bool create_screen_picture()
{
    const int flags = al_get_new_bitmap_flags();
    al_set_new_bitmap_flags(flags & ~(ALLEGRO_MIN_LINEAR | ALLEGRO_MAG_LINEAR));
    screen_target = al_create_bitmap(DISPLAY_WIDTH, DISPLAY_HEIGHT);
    shown_sharp = al_create_bitmap(DISPLAY_WIDTH, DISPLAY_HEIGHT);
    al_set_new_bitmap_flags(flags | ALLEGRO_MIN_LINEAR | ALLEGRO_MAG_LINEAR);
    shown_smooth = al_create_bitmap(DISPLAY_WIDTH, DISPLAY_HEIGHT);
    al_set_new_bitmap_flags(flags);
    shown = shown_sharp;
    if (!screen_target || !shown_sharp || !shown_smooth)
        return false;
    // The frames before the first never cleared it: start from black, as a
    // fresh window does.
    for (ALLEGRO_BITMAP* picture : {screen_target, shown_sharp, shown_smooth}) {
        al_set_target_bitmap(picture);
        al_clear_to_color(al_map_rgb(0, 0, 0));
    }
    al_set_target_bitmap(screen_target);
    return true;
}

void release_screen_picture()
{
    for (ALLEGRO_BITMAP** picture : {&screen_target, &shown_sharp, &shown_smooth}) {
        if (*picture)
            al_destroy_bitmap(*picture);
        *picture = nullptr;
    }
    shown = nullptr;
}

// Copied whole: the copy must not blend with what it held.
static void copy_picture(ALLEGRO_BITMAP* from, ALLEGRO_BITMAP* to)
{
    al_set_target_bitmap(to);
    al_set_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_ZERO);
    al_draw_bitmap(from, 0, 0, 0);
    al_set_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_INVERSE_ALPHA);
}

// Makes `shown` the copy the back buffer's size needs, holding the picture.
static PictureFrame choose_copy(ALLEGRO_BITMAP* back_buffer)
{
    const PictureFrame frame = picture_frame(al_get_bitmap_width(back_buffer), al_get_bitmap_height(back_buffer));
    ALLEGRO_BITMAP* wanted = whole_multiple(frame) ? shown_sharp : shown_smooth;
    if (wanted != shown)
        copy_picture(shown, wanted);
    shown = wanted;
    return frame;
}

static void draw_shown(ALLEGRO_BITMAP* back_buffer, const PictureFrame& frame)
{
    al_set_target_bitmap(back_buffer);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    al_set_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_ZERO);
    al_draw_scaled_bitmap(shown, 0, 0, DISPLAY_WIDTH, DISPLAY_HEIGHT, frame.x, frame.y, frame.width, frame.height, 0);
    al_set_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_INVERSE_ALPHA);
    al_set_target_bitmap(screen_target);
}

void present_picture(ALLEGRO_BITMAP* back_buffer)
{
    const PictureFrame frame = choose_copy(back_buffer);
    copy_picture(screen_target, shown);
    draw_shown(back_buffer, frame);
}

void present_shown_picture(ALLEGRO_BITMAP* back_buffer)
{
    draw_shown(back_buffer, choose_copy(back_buffer));
}
