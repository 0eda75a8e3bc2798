#include "edit/editor_drawing.hpp"

#include <allegro5/allegro_primitives.h>

#include "view/sprites.hpp"
#include "world/board.hpp"
#include "world/level_set.hpp"

void draw_text(const ALLEGRO_FONT* font, Rgb colour, int x, int y, int align, const std::string& text)
{
    al_draw_text(font, colour_of(colour), x, y, align, text.c_str());
}

int board_left() { return cell_left(0); }
int board_top() { return cell_top(0); }
// The left of the column one past the last, so the edge is exclusive: right minus left is the full
// width.
int board_right() { return cell_left(BOARD_COLS); }
int board_bottom() { return cell_top(BOARD_ROWS); }
int board_centre_x() { return (board_left() + board_right()) / 2; }

constexpr unsigned char VEIL_GREY = 20;
constexpr unsigned char VEIL_ALPHA = 200;
constexpr unsigned char BOX_GREY = 10;
constexpr unsigned char BOX_ALPHA = 230;
constexpr float BOX_CORNER_RADIUS = 10.0f;
constexpr float BOX_FRAME_WIDTH = 3.0f;

static void draw_shade(unsigned char grey, unsigned char alpha, int left, int top, int right, int bottom)
{
    draw_sprite_tinted_scaled(sprite_rect(SPR_SHADE), al_map_rgba(grey, grey, grey, alpha), left, top, right - left,
                              bottom - top);
}

void draw_veil(int left, int top, int right, int bottom) { draw_shade(VEIL_GREY, VEIL_ALPHA, left, top, right, bottom); }

void draw_board_veil() { draw_veil(board_left(), board_top(), board_right(), board_bottom()); }

void draw_framed_box(int left, int top, int right, int bottom)
{
    draw_shade(BOX_GREY, BOX_ALPHA, left, top, right, bottom);
    al_draw_rounded_rectangle(left, top, right, bottom, BOX_CORNER_RADIUS, BOX_CORNER_RADIUS, al_map_rgb(20, 120, 20),
                              BOX_FRAME_WIDTH);
}

// `action_x` is where the actions end, not where they start. With top 503 and pitch 20, the third
// row is drawn at 543.
void draw_key_rows(const KeyHelp* rows, int count, int key_x, int action_x, int top, int pitch)
{
    for (int i = 0; i < count; ++i) {
        const int y = top + pitch * i;
        draw_text(font_small, KEYS_YELLOW, key_x, y, ALLEGRO_ALIGN_LEFT, translate(rows[i].key));
        draw_text(font_small, TEXT_GREY, action_x, y, ALLEGRO_ALIGN_RIGHT, translate(rows[i].action));
    }
}

// Drops letters from the end until the rest and the ellipsis fit together; text that fits already
// comes back unchanged.
std::string fitted_text(const std::string& text, int width, const ALLEGRO_FONT* font)
{
    if (al_get_text_width(font, text.c_str()) <= width)
        return text;
    const std::string ellipsis = "…";
    std::string cut = text;
    while (!cut.empty()) {
        drop_last_letter(cut);
        if (al_get_text_width(font, (cut + ellipsis).c_str()) <= width)
            return cut + ellipsis;
    }
    // Reached when not even the ellipsis fits, so the result can be wider than `width`.
    return ellipsis;
}

std::string fitted_end(const std::string& text, int width, const ALLEGRO_FONT* font)
{
    if (al_get_text_width(font, text.c_str()) <= width)
        return text;
    const std::string ellipsis = "…";
    std::string rest = text;
    while (!rest.empty()) {
        // The first letter goes, with the bytes that continue it.
        std::size_t letter = 1;
        while (letter < rest.size() && (static_cast<unsigned char>(rest[letter]) & 0xC0) == 0x80)
            ++letter;
        rest.erase(0, letter);
        if (al_get_text_width(font, (ellipsis + rest).c_str()) <= width)
            return ellipsis + rest;
    }
    return ellipsis;
}
