#include "host/back_buffer_check.hpp"

// Near black, so the two flips of the trial go unseen, yet no driver's
// fresh buffer is likely to hold it. On a screen of fewer colours it may
// come out black, and the trial then fails: the safe answer.
static ALLEGRO_COLOR trial_mark() { return al_map_rgb(3, 0, 5); }

// A few places of the window, its corners and its middle.
static bool marked_everywhere(ALLEGRO_BITMAP* back_buffer)
{
    const int right = al_get_bitmap_width(back_buffer) - 1;
    const int bottom = al_get_bitmap_height(back_buffer) - 1;
    const int places[][2] = {{0, 0}, {right, 0}, {0, bottom}, {right, bottom}, {right / 2, bottom / 2}};
    unsigned char want_r, want_g, want_b;
    al_unmap_rgb(trial_mark(), &want_r, &want_g, &want_b);
    for (const auto& place : places) {
        unsigned char r, g, b;
        al_unmap_rgb(al_get_pixel(back_buffer, place[0], place[1]), &r, &g, &b);
        if (r != want_r || g != want_g || b != want_b)
            return false;
    }
    return true;
}

bool back_buffer_survives_flips(ALLEGRO_DISPLAY* window)
{
    ALLEGRO_BITMAP* const back_buffer = al_get_backbuffer(window);
    ALLEGRO_BITMAP* const target = al_get_target_bitmap();
    al_set_target_bitmap(back_buffer);
    al_clear_to_color(trial_mark());
    // A driver of two or three buffers hands back one never drawn into
    // after the first flip; the second flip catches one that keeps the
    // picture only now and then.
    bool kept = true;
    for (int flip = 0; flip < BACK_BUFFER_TRIAL_FLIPS; ++flip) {
        al_flip_display();
        kept = marked_everywhere(back_buffer) && kept;
    }
    // What the trial leaves is never seen again: the first picture is
    // presented over the whole back buffer.
    al_set_target_bitmap(target);
    return kept;
}
