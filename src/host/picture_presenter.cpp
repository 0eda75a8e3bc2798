#include "host/picture_presenter.hpp"

#include <initializer_list>

#include "host/display.hpp"

// The two bitmaps frames of play are drawn into in turns; `shown` is the
// one last presented (none before the first present).
static ALLEGRO_BITMAP* pictures[2] = {nullptr, nullptr};
static ALLEGRO_BITMAP* shown = nullptr;
// At a whole multiple of its size (1:1 included) each pixel of the picture
// becomes a sharp square, drawn straight from the picture without
// filtering. At any other size a smoothed copy is drawn instead, so that no
// row or column comes out twice as thick as its neighbours.
static ALLEGRO_BITMAP* smoothed = nullptr;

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
    for (ALLEGRO_BITMAP*& picture : pictures)
        picture = al_create_bitmap(DISPLAY_WIDTH, DISPLAY_HEIGHT);
    al_set_new_bitmap_flags(flags | ALLEGRO_MIN_LINEAR | ALLEGRO_MAG_LINEAR);
    smoothed = al_create_bitmap(DISPLAY_WIDTH, DISPLAY_HEIGHT);
    al_set_new_bitmap_flags(flags);
    screen_target = pictures[0];
    shown = nullptr;
    if (!pictures[0] || !pictures[1] || !smoothed)
        return false;
    // The fades draw over what the window showed before: black, as a fresh
    // window is.
    for (ALLEGRO_BITMAP* picture : {pictures[0], pictures[1], smoothed}) {
        al_set_target_bitmap(picture);
        al_clear_to_color(al_map_rgb(0, 0, 0));
    }
    al_set_target_bitmap(screen_target);
    return true;
}

void release_screen_picture()
{
    for (ALLEGRO_BITMAP** picture : {&pictures[0], &pictures[1], &smoothed}) {
        if (*picture)
            al_destroy_bitmap(*picture);
        *picture = nullptr;
    }
    screen_target = shown = nullptr;
}

void start_new_picture()
{
    if (!shown || shown != screen_target)
        return;
    screen_target = shown == pictures[0] ? pictures[1] : pictures[0];
    al_set_target_bitmap(screen_target);
}

void forget_shown_picture() { shown = nullptr; }

// Copied whole: a scaled picture must not blend with what was there.
static void draw_replacing(ALLEGRO_BITMAP* picture, const PictureFrame& frame)
{
    al_set_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_ZERO);
    al_draw_scaled_bitmap(picture, 0, 0, DISPLAY_WIDTH, DISPLAY_HEIGHT, frame.x, frame.y, frame.width,
                          frame.height, 0);
    al_set_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_INVERSE_ALPHA);
}

static void draw_into(ALLEGRO_BITMAP* back_buffer, ALLEGRO_BITMAP* picture)
{
    const PictureFrame frame = picture_frame(al_get_bitmap_width(back_buffer), al_get_bitmap_height(back_buffer));
    if (!whole_multiple(frame)) {
        al_set_target_bitmap(smoothed);
        draw_replacing(picture, {0, 0, DISPLAY_WIDTH, DISPLAY_HEIGHT});
        picture = smoothed;
    }
    al_set_target_bitmap(back_buffer);
    if (frame.width != al_get_bitmap_width(back_buffer) || frame.height != al_get_bitmap_height(back_buffer))
        al_clear_to_color(al_map_rgb(0, 0, 0));
    draw_replacing(picture, frame);
    al_set_target_bitmap(screen_target);
}

void present_picture(ALLEGRO_BITMAP* back_buffer)
{
    draw_into(back_buffer, screen_target);
    shown = screen_target;
}

void present_shown_picture(ALLEGRO_BITMAP* back_buffer)
{
    draw_into(back_buffer, shown ? shown : screen_target);
}
