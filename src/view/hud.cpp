#include "view/hud.hpp"

#include <allegro5/allegro_font.h>

#include <algorithm>
#include <cstdio>

#include "host/picture_presenter.hpp"
#include "host/translation.hpp"
#include "view/assets.hpp"
#include "view/item_layer.hpp"
#include "world/play_state.hpp"
#include "view/sprites.hpp"
#include "world/board.hpp"

// al_draw_textf builds its text on the heap, and a frame allocates nothing:
// the number is formatted on the stack instead.
static void draw_number(const ALLEGRO_FONT* font, ALLEGRO_COLOR colour, int x, int y, int align,
                        const char* format, int number)
{
    if (drawing_unseen())
        return;
    char text[32];
    std::snprintf(text, sizeof text, format, number);
    al_draw_text(font, colour, x, y, align, text);
}

// Where the clock sits in each variant's side column. The minutes end where
// the colon ends: their format leaves a blank after the count for it.
struct ClockLayout {
    int digits_y;
    int colon_y;
    int minutes_right;
    int seconds_right;
};

constexpr ClockLayout CLASSIC_CLOCK = {280, 278, 98, 134};
constexpr ClockLayout LABYRINTH_CLOCK = {350, 348, 91, 127};

// The labyrinth counts down and warns; the classic clock counts up and never
// does. A warning outshines the dim colour of a clock at rest.
constexpr int CLOCK_YELLOW_FROM = 19;
constexpr int CLOCK_RED_FROM = 9;
constexpr int SECONDS_PER_MINUTE = 60;

static ALLEGRO_COLOR clock_colour(int seconds, int running)
{
    if (variant == VARIANT_LABYRINTH && seconds <= CLOCK_RED_FROM)
        return al_map_rgb(222, 66, 66);
    if (variant == VARIANT_LABYRINTH && seconds <= CLOCK_YELLOW_FROM)
        return al_map_rgb(222, 222, 66);
    return running ? al_map_rgb(66, 222, 66) : al_map_rgb(60, 160, 60);
}

void draw_clock(int clock_seconds, int clock_running)
{
    const ClockLayout& at = variant == VARIANT_LABYRINTH ? LABYRINTH_CLOCK : CLASSIC_CLOCK;
    // After a time-up the countdown runs on below zero while its display
    // lasts; the clock stays at 00:00 instead of printing a minus sign into
    // its digits.
    const int shown = std::max(clock_seconds, 0);
    const int minutes = shown / SECONDS_PER_MINUTE;
    const int seconds = shown % SECONDS_PER_MINUTE;
    const ALLEGRO_COLOR colour = clock_colour(shown, clock_running);
    if (!drawing_unseen())
        al_draw_text(font_large, colour, at.minutes_right, at.colon_y, ALLEGRO_ALIGN_RIGHT, ":");
    draw_number(font_large, colour, at.minutes_right, at.digits_y, ALLEGRO_ALIGN_RIGHT, "0%d ", minutes);
    draw_number(font_large, colour, at.seconds_right, at.digits_y, ALLEGRO_ALIGN_RIGHT, "%d", seconds);
    // The single digit is drawn once more with a zero before it, ending at
    // the same place: the digit lands on itself and the zero is added.
    if (seconds <= 9)
        draw_number(font_large, colour, at.seconds_right, at.digits_y, ALLEGRO_ALIGN_RIGHT, "0%d", seconds);
}

// The item and food counts sit between the two icons of their panel row.
constexpr int COUNT_X = 85;
constexpr int ITEM_COUNT_Y = 255;
constexpr int FOOD_COUNT_Y = 292;

void draw_items(const BoardCells& board, int item_count, int food_count)
{
    if (!items_already_on_screen()) {
        draw_board_items(board);
        keep_items_in_layer(board);
    }
    const ALLEGRO_COLOR light = al_map_rgb(222, 222, 222);
    draw_number(font_medium, light, COUNT_X, ITEM_COUNT_Y, ALLEGRO_ALIGN_CENTRE, "%d", item_count);
    draw_number(font_medium, light, COUNT_X, FOOD_COUNT_Y, ALLEGRO_ALIGN_CENTRE, "%d", food_count);
}

// Between the two food icons of the classic top panel.
constexpr int LENGTH_COUNTER_X = 96;
constexpr int LENGTH_COUNTER_Y = 185;

void draw_length_counter(int length)
{
    draw_number(font_medium, al_map_rgb(169, 169, 169), LENGTH_COUNTER_X, LENGTH_COUNTER_Y, ALLEGRO_ALIGN_CENTRE,
                "%d", length);
}

// Between the lives panel and the item panel of the labyrinth.
constexpr int LEVEL_CAPTION_X = 88;
constexpr int LEVEL_CAPTION_Y = 215;

void draw_level_caption(int level_number)
{
    draw_number(font_medium, al_map_rgb(222, 222, 222), LEVEL_CAPTION_X, LEVEL_CAPTION_Y, ALLEGRO_ALIGN_CENTRE,
                translate("Poziom %d"), level_number);
}

// The icons are 40 wide at a pitch of 28: each lies over the right third of
// the one before, and five of them just fit the panel.
constexpr int LIFE_ROW_X = 10;
constexpr int LIFE_ROW_Y = 170;
constexpr int LIFE_PITCH = 28;

static int life_slot_x(int slot) { return LIFE_ROW_X + LIFE_PITCH * slot; }

void draw_lives_row(int lives)
{
    const SpriteRect icon = cell_sized(SPR_LIFE);
    for (int slot = 0; slot < lives; ++slot)
        draw_sprite(icon, life_slot_x(slot), LIFE_ROW_Y);
}

// The effects run for the first 249 frames of a display; the loop waits for
// Enter once it has lasted past 250.
constexpr int LIFE_EFFECT_LAST_FRAME = 249;
constexpr int LIFE_GLOW_LIGHT = 250;
constexpr int LIFE_BURST_LIGHT = 255;
// The burst starts this far left of the lost icon and grows a pixel a
// frame, half of it to the left and up.
constexpr int LIFE_BURST_LEAD = 5;

static unsigned char fading(int light, int frame) { return static_cast<unsigned char>(light - frame); }

// With alpha 0 the tint makes the picture add its light to what lies
// beneath under premultiplied blending; as the colour falls, it fades out.
static void draw_lost_life(int lives, int frame)
{
    const unsigned char glow = fading(LIFE_GLOW_LIGHT, frame);
    draw_sprite_tinted_scaled(cell_sized(SPR_LIFE), al_map_rgba(glow, glow, glow, 0), life_slot_x(lives),
                              LIFE_ROW_Y, cell_size, cell_size);
    const unsigned char burst = fading(LIFE_BURST_LIGHT, frame);
    draw_sprite_tinted_scaled(cell_sized(SPR_LIFE_BURST), al_map_rgba(burst, burst, burst, 0),
                              life_slot_x(lives) - LIFE_BURST_LEAD - frame / 2, LIFE_ROW_Y - frame / 2,
                              cell_size + frame, cell_size + frame);
}

// Black with a growing alpha: the icon's silhouette darkens the slot past
// the last life a little more each frame.
static void draw_cleared_shadow(int lives, int frame)
{
    const auto darkness = static_cast<unsigned char>(frame);
    draw_sprite_tinted_scaled(cell_sized(SPR_LIFE), al_map_rgba(0, 0, 0, darkness), life_slot_x(lives),
                              LIFE_ROW_Y, cell_size, cell_size);
}

void draw_life_effects(int outcome, int lives, int banner_frames)
{
    if (banner_frames < 1 || banner_frames > LIFE_EFFECT_LAST_FRAME)
        return;
    if (outcome == OUTCOME_CRASHED || outcome == OUTCOME_TIME_UP)
        draw_lost_life(lives, banner_frames);
    else if (outcome == OUTCOME_CLEARED)
        draw_cleared_shadow(lives, banner_frames);
}
