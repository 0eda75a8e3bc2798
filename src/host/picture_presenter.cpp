#include "host/picture_presenter.hpp"

#include <initializer_list>

#include "host/display.hpp"

// The two bitmaps frames of play are drawn into in turns; `finished` is the
// one finished last (none before the first), and `presenting` says whether
// any picture has been presented since: until then the game draws into one
// bitmap, which is what a window without a back buffer shows.
static ALLEGRO_BITMAP* pictures[2] = {nullptr, nullptr};
static ALLEGRO_BITMAP* finished = nullptr;
static bool presenting = false;
// The pictures are drawn smoothed, so that at a size between whole
// multiples (a full screen, most windows) no row or column comes out twice
// as thick as its neighbours; at its own size smoothing leaves every pixel
// as it is. At a larger whole multiple each pixel should become a sharp
// square instead: an unsmoothed copy is drawn there. (A bitmap's filtering
// is fixed when it is made, hence the copy.)
static ALLEGRO_BITMAP* sharp = nullptr;
// Where a frame too late to be shown is drawn: one pixel, to which the
// library clips every drawing. `drawn_before_unseen` is where drawing goes
// on after it.
static ALLEGRO_BITMAP* unseen = nullptr;
static ALLEGRO_BITMAP* drawn_before_unseen = nullptr;
// While `straight`, `screen_target` and `finished` are the back buffer
// itself.
static bool back_buffer_kept = false;
static bool straight = false;
static ALLEGRO_BITMAP* straight_back_buffer = nullptr;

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
    al_set_new_bitmap_flags(flags | ALLEGRO_MIN_LINEAR | ALLEGRO_MAG_LINEAR);
    for (ALLEGRO_BITMAP*& picture : pictures)
        picture = al_create_bitmap(DISPLAY_WIDTH, DISPLAY_HEIGHT);
    al_set_new_bitmap_flags(flags & ~(ALLEGRO_MIN_LINEAR | ALLEGRO_MAG_LINEAR));
    sharp = al_create_bitmap(DISPLAY_WIDTH, DISPLAY_HEIGHT);
    al_set_new_bitmap_flags(flags);
    // Without it, a frame too late to be shown is drawn in full: slower to
    // catch up, the same to see.
    unseen = al_create_bitmap(1, 1);
    screen_target = pictures[0];
    finished = nullptr;
    presenting = false;
    if (!pictures[0] || !pictures[1] || !sharp)
        return false;
    // The fades draw over what the window showed before: black, as a fresh
    // window is.
    for (ALLEGRO_BITMAP* picture : {pictures[0], pictures[1], sharp}) {
        al_set_target_bitmap(picture);
        al_clear_to_color(al_map_rgb(0, 0, 0));
    }
    al_set_target_bitmap(screen_target);
    return true;
}

void release_screen_picture()
{
    for (ALLEGRO_BITMAP** picture : {&pictures[0], &pictures[1], &sharp, &unseen}) {
        if (*picture)
            al_destroy_bitmap(*picture);
        *picture = nullptr;
    }
    screen_target = finished = drawn_before_unseen = nullptr;
    presenting = straight = false;
}

void set_back_buffer_kept(bool kept) { back_buffer_kept = kept; }

// Copied whole: a scaled picture must not blend with what was there.
static void draw_replacing(ALLEGRO_BITMAP* picture, const PictureFrame& frame)
{
    al_set_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_ZERO);
    al_draw_scaled_bitmap(picture, 0, 0, DISPLAY_WIDTH, DISPLAY_HEIGHT, frame.x, frame.y, frame.width,
                          frame.height, 0);
    al_set_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_INVERSE_ALPHA);
}

void take_picture_off_back_buffer()
{
    if (!straight)
        return;
    al_set_target_bitmap(pictures[0]);
    draw_replacing(straight_back_buffer, {0, 0, DISPLAY_WIDTH, DISPLAY_HEIGHT});
    if (drawn_before_unseen == straight_back_buffer)
        drawn_before_unseen = pictures[0];
    if (screen_target == straight_back_buffer)
        screen_target = pictures[0];
    finished = pictures[0];
    straight = false;
    al_set_target_bitmap(screen_target);
}

void picture_flipped(ALLEGRO_BITMAP* back_buffer)
{
    if (back_buffer_kept && finished && screen_target == finished &&
        al_get_bitmap_width(back_buffer) == DISPLAY_WIDTH && al_get_bitmap_height(back_buffer) == DISPLAY_HEIGHT) {
        screen_target = finished = straight_back_buffer = back_buffer;
        straight = true;
        al_set_target_bitmap(screen_target);
    }
}

void start_new_picture(bool seen)
{
    if (!seen && unseen) {
        drawn_before_unseen = screen_target;
        screen_target = unseen;
        al_set_target_bitmap(screen_target);
        return;
    }
    if (!presenting || finished != screen_target || straight)
        return;
    screen_target = finished == pictures[0] ? pictures[1] : pictures[0];
    al_set_target_bitmap(screen_target);
}

bool finish_picture()
{
    if (screen_target == unseen && unseen) {
        screen_target = drawn_before_unseen;
        al_set_target_bitmap(screen_target);
        return false;
    }
    finished = screen_target;
    return true;
}

ALLEGRO_BITMAP* picture_on_screen() { return finished ? finished : screen_target; }

bool drawing_unseen() { return unseen && al_get_target_bitmap() == unseen; }

void forget_finished_picture()
{
    if (straight)
        screen_target = pictures[0];
    straight = false;
    finished = nullptr;
    presenting = false;
}

static void draw_into(ALLEGRO_BITMAP* back_buffer, ALLEGRO_BITMAP* picture)
{
    const PictureFrame frame = picture_frame(al_get_bitmap_width(back_buffer), al_get_bitmap_height(back_buffer));
    if (whole_multiple(frame) && frame.width > DISPLAY_WIDTH) {
        al_set_target_bitmap(sharp);
        draw_replacing(picture, {0, 0, DISPLAY_WIDTH, DISPLAY_HEIGHT});
        picture = sharp;
    }
    al_set_target_bitmap(back_buffer);
    if (frame.width != al_get_bitmap_width(back_buffer) || frame.height != al_get_bitmap_height(back_buffer))
        al_clear_to_color(al_map_rgb(0, 0, 0));
    draw_replacing(picture, frame);
    al_set_target_bitmap(screen_target);
}

void present_picture(ALLEGRO_BITMAP* back_buffer)
{
    presenting = true;
    if (!straight)
        draw_into(back_buffer, finished ? finished : screen_target);
}
