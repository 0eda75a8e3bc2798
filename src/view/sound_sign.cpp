#include "view/sound_sign.hpp"

#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>

#include "host/frame_pacing.hpp"
#include "host/host.hpp"
#include "host/picture_presenter.hpp"
#include "host/translation.hpp"
#include "view/assets.hpp"
#include "world/settings.hpp"

constexpr int MUTE_KEY = ALLEGRO_KEY_M;

// Below the side column's last panel in both variants, and on black on the
// title.
constexpr int SIGN_LEFT = 8;
constexpr int SIGN_TOP = 658;
constexpr int SIGN_WIDTH = 160;
constexpr int SIGN_HEIGHT = 34;
constexpr float SIGN_CORNER_RADIUS = 8.0f;
constexpr float SIGN_FRAME_WIDTH = 2.0f;
constexpr int SIGN_TEXT_TOP = 665;
// The frame's line straddles the sign's edges, so it reaches a pixel past
// the top and the left one: what is kept of the picture under the sign
// takes in a margin of the line's whole width on every side.
constexpr int UNDER_SIGN_MARGIN = static_cast<int>(SIGN_FRAME_WIDTH);
constexpr int UNDER_SIGN_LEFT = SIGN_LEFT - UNDER_SIGN_MARGIN;
constexpr int UNDER_SIGN_TOP = SIGN_TOP - UNDER_SIGN_MARGIN;
constexpr int UNDER_SIGN_WIDTH = SIGN_WIDTH + 2 * UNDER_SIGN_MARGIN;
constexpr int UNDER_SIGN_HEIGHT = SIGN_HEIGHT + 2 * UNDER_SIGN_MARGIN;
constexpr double SIGN_SECONDS = 1.5;

constexpr const char* SOUND_OFF_TEXT = translatable("Dźwięk wyłączony");
constexpr const char* SOUND_ON_TEXT = translatable("Dźwięk włączony");

// When the sign goes away, on the host's clock; 0 while none shows.
static double sign_until = 0.0;
// What the sign covers in the picture, and whether it is drawn there now.
static ALLEGRO_BITMAP* under_sign = nullptr;
static bool sign_drawn = false;

void apply_sound_volume()
{
    host_set_sound_volume(settings.muted ? 0.0f : static_cast<float>(settings.volume) / VOLUME_MAX);
}

void follow_mute_key()
{
    if (!host_key_pressed(MUTE_KEY))
        return;
    settings.muted = !settings.muted;
    apply_sound_volume();
    keep_settings();
    sign_until = host_time() + SIGN_SECONDS;
}

// The clock is read only while a sign shows: a play without one reads it
// exactly as before.
static bool sign_due()
{
    if (sign_until == 0.0)
        return false;
    if (host_time() < sign_until)
        return true;
    sign_until = 0.0;
    return false;
}

static void keep_what_lies_under_sign(ALLEGRO_BITMAP* picture)
{
    if (!under_sign)
        under_sign = al_create_bitmap(UNDER_SIGN_WIDTH, UNDER_SIGN_HEIGHT);
    if (!under_sign)
        return;
    al_set_target_bitmap(under_sign);
    al_draw_bitmap_region(picture, UNDER_SIGN_LEFT, UNDER_SIGN_TOP, UNDER_SIGN_WIDTH, UNDER_SIGN_HEIGHT, 0, 0, 0);
    al_set_target_bitmap(picture);
}

static void draw_sign_into(ALLEGRO_BITMAP* picture, int sign)
{
    keep_what_lies_under_sign(picture);
    const float right = SIGN_LEFT + SIGN_WIDTH - 1;
    const float bottom = SIGN_TOP + SIGN_HEIGHT - 1;
    al_draw_filled_rounded_rectangle(SIGN_LEFT, SIGN_TOP, right, bottom, SIGN_CORNER_RADIUS, SIGN_CORNER_RADIUS,
                                     al_map_rgb(20, 30, 24));
    al_draw_rounded_rectangle(SIGN_LEFT, SIGN_TOP, right, bottom, SIGN_CORNER_RADIUS, SIGN_CORNER_RADIUS,
                              al_map_rgb(60, 160, 60), SIGN_FRAME_WIDTH);
    al_draw_text(font_small, al_map_rgb(190, 190, 150), SIGN_LEFT + SIGN_WIDTH / 2, SIGN_TEXT_TOP,
                 ALLEGRO_ALIGN_CENTRE, translate(sign == SIGN_SOUND_OFF ? SOUND_OFF_TEXT : SOUND_ON_TEXT));
    sign_drawn = under_sign != nullptr;
}

// A frame drawn where nobody looks leaves the picture on screen, and what
// the sign covers there, as they were.
void draw_sound_sign(int sign)
{
    if (drawing_unseen())
        return;
    sign_drawn = false;
    if (sign != SIGN_NONE)
        draw_sign_into(al_get_target_bitmap(), sign);
}

int sound_sign_shown()
{
    if (!sign_due())
        return SIGN_NONE;
    return settings.muted ? SIGN_SOUND_OFF : SIGN_SOUND_ON;
}

static void erase_sound_sign()
{
    if (!sign_drawn)
        return;
    al_draw_bitmap(under_sign, UNDER_SIGN_LEFT, UNDER_SIGN_TOP, 0);
    sign_drawn = false;
}

void follow_sound_sign_in_wait()
{
    const bool toggled = host_key_pressed(MUTE_KEY);
    follow_mute_key();
    const bool due = sign_due();
    if (due)
        poll_again_by(sign_until);
    if (!toggled && due == sign_drawn)
        return;
    // Onto the picture on screen: a frame that waits halfway for Enter
    // keeps its unfinished one as it is.
    ALLEGRO_BITMAP* const target = al_get_target_bitmap();
    ALLEGRO_BITMAP* const shown = picture_on_screen();
    al_set_target_bitmap(shown);
    erase_sound_sign();
    if (due)
        draw_sign_into(shown, settings.muted ? SIGN_SOUND_OFF : SIGN_SOUND_ON);
    al_set_target_bitmap(target);
    show_again_during_wait();
}

void sound_sign_painted_over() { sign_drawn = false; }

void forget_sound_sign()
{
    sign_until = 0.0;
    sign_drawn = false;
}
