#include "view/round_banner.hpp"

#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "host/picture_presenter.hpp"
#include "host/translation.hpp"
#include "view/assets.hpp"
#include "view/banner.hpp"
#include "view/clip.hpp"
#include "view/snake_identity.hpp"
#include "view/sprites.hpp"

// TRANSLATORS: the banner of a round of several snakes over, in the large
// font, at most 460 pixels wide with the longest name of a snake in it.
constexpr const char* WINNER_FORMAT = translatable("Rundę wygrywa: %s");
// TRANSLATORS: the same banner when the last snakes crashed together.
constexpr const char* DRAW_TEXT = translatable("Remis");
// TRANSLATORS: under the round's winner, at most 460 pixels wide.
constexpr const char* NEXT_ROUND_TEXT = translatable("Enter: następna runda");

// The plate is a panel of the side column in the middle of the board: the
// dark shade and a frame of three lines, its middle one in the winner's
// colour (the panels' green for a draw).
constexpr unsigned char PLATE_GREY = 20;
constexpr unsigned char PLATE_ALPHA = 215;
constexpr float PLATE_CORNER_RADIUS = 10.0f;
constexpr Rgb DRAW_FRAME = {20, 120, 20};
constexpr Rgb GOLD = {255, 214, 90};
constexpr Rgb LIGHT = {222, 222, 222};
constexpr Rgb SHADOW = {0, 0, 0};
constexpr int SHADOW_OFFSET = 2;
// The two lines round the plate's middle, and how far in from its edge
// the frame leaves them room.
constexpr int WINNER_LINE_RISE = 33;
constexpr int NEXT_LINE_DROP = 13;
constexpr int FRAME_INSET = 4;

static void draw_plate(const BannerPlace& at, Rgb frame)
{
    draw_sprite_tinted_scaled(sprite_rect(SPR_SHADE), al_map_rgba(PLATE_GREY, PLATE_GREY, PLATE_GREY, PLATE_ALPHA),
                              at.x, at.y, at.width, at.height);
    const float radius = std::min(PLATE_CORNER_RADIUS, at.height / 2.0f);
    const float right = static_cast<float>(at.x + at.width);
    const float bottom = static_cast<float>(at.y + at.height);
    al_draw_rounded_rectangle(at.x, at.y, right, bottom, radius, radius, colour_of(SHADOW), 7.0f);
    al_draw_rounded_rectangle(at.x, at.y, right, bottom, radius, radius, colour_of(frame), 5.0f);
    al_draw_rounded_rectangle(at.x, at.y, right, bottom, radius, radius, colour_of(LIGHT), 1.0f);
}

// Pieces of one line, drawn one after the other from `x`, with a shadow so
// that they read over the board.
struct LinePiece {
    const char* text;
    Rgb colour;
};

static void draw_pieces(const ALLEGRO_FONT* font, const LinePiece* pieces, int count, int centre_x, int y)
{
    int width = 0;
    for (int i = 0; i < count; ++i)
        width += al_get_text_width(font, pieces[i].text);
    int x = centre_x - width / 2;
    for (int i = 0; i < count; ++i) {
        al_draw_text(font, colour_of(SHADOW), x + SHADOW_OFFSET, y + SHADOW_OFFSET, ALLEGRO_ALIGN_LEFT, pieces[i].text);
        al_draw_text(font, colour_of(pieces[i].colour), x, y, ALLEGRO_ALIGN_LEFT, pieces[i].text);
        x += al_get_text_width(font, pieces[i].text);
    }
}

// The winner's name in its colour within the words round it, as the
// translation places it.
static void draw_winner_line(int winner, int players, int centre_x, int y)
{
    if (winner < 0 || winner >= MOST_SNAKES) {
        const LinePiece draw = {translate(DRAW_TEXT), GOLD};
        draw_pieces(font_large, &draw, 1, centre_x, y);
        return;
    }
    // On the stack: a frame allocates nothing.
    char name[64];
    format_snake_name(name, sizeof name, winner, players);
    const char* format = translate(WINNER_FORMAT);
    const char* at = std::strstr(format, "%s");
    char before[128] = "";
    if (at)
        std::snprintf(before, sizeof before, "%.*s", static_cast<int>(at - format), format);
    const LinePiece pieces[] = {
        {at ? before : format, GOLD},
        {name, SNAKE_COLOURS[winner]},
        {at ? at + 2 : "", GOLD},
    };
    draw_pieces(font_large, pieces, at ? 3 : 1, centre_x, y);
}

void draw_round_banner(int frames, int winner, int players)
{
    if (drawing_unseen())
        return;
    const BannerPlace at = banner_place(std::clamp(frames, 1, BANNER_GROWN_FRAMES));
    const bool won = winner >= 0 && winner < MOST_SNAKES;
    draw_plate(at, won ? SNAKE_COLOURS[winner] : DRAW_FRAME);
    // The words keep to the plate's middle and show as far as the plate
    // has grown round them.
    const int inner_height = at.height - 2 * FRAME_INSET;
    if (inner_height <= 0)
        return;
    const ClipRect before =
        narrow_clip(at.x + FRAME_INSET, at.y + FRAME_INSET, at.width - 2 * FRAME_INSET, inner_height);
    const int centre_x = at.x + at.width / 2;
    const int middle_y = at.y + at.height / 2;
    draw_winner_line(winner, players, centre_x, middle_y - WINNER_LINE_RISE);
    const LinePiece next = {translate(NEXT_ROUND_TEXT), LIGHT};
    draw_pieces(font_small, &next, 1, centre_x, middle_y + NEXT_LINE_DROP);
    restore_clip(before);
}
