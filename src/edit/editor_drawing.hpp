#pragma once

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>

#include <cstdio>
#include <string>

#include "host/translation.hpp"
#include "view/assets.hpp"
#include "view/palette.hpp"

// What the editor's two screens (the list of sets and the editor itself)
// draw alike, in the play screen's style.

// The play screen's other colours: the HUD's light counts, the clock's green
// and the warning red, lightened for text on a dark veil.
constexpr Rgb LIGHT = {222, 222, 222};
constexpr Rgb GOOD_GREEN = {66, 222, 66};
constexpr Rgb PROBLEM_RED = {222, 66, 66};
constexpr Rgb PROBLEM_LIGHT = {240, 140, 110};

void draw_text(const ALLEGRO_FONT* font, Rgb colour, int x, int y, int align, const std::string& text);

// The board is the labyrinth's, at its geometry.
int board_left();
int board_top();
int board_right();
int board_bottom();
int board_centre_x();

// A dark veil, like the pause's but darker so that text reads on it; the
// whole board under one; a box for a question, framed in the panels' green.
void draw_veil(int left, int top, int right, int bottom);
void draw_board_veil();
void draw_framed_box(int left, int top, int right, int bottom);

// A key's name from the left, what it does ending at the right, one row
// each.
struct KeyHelp {
    const char* key;
    const char* action;
};
void draw_key_rows(const KeyHelp* rows, int count, int key_x, int action_x, int top, int pitch);

// A text cut to a width with "…" at its end, as long as it fits.
std::string fitted_text(const std::string& text, int width, const ALLEGRO_FONT* font = font_small);
// The same cut at its start, "…" before what is left of its end.
std::string fitted_end(const std::string& text, int width, const ALLEGRO_FONT* font = font_small);

// A format translated, its numbers or words filled in (a line of the
// screen: far shorter than the room given here).
template <typename... Values>
std::string formatted(const char* format, Values... values)
{
    char text[512];
    std::snprintf(text, sizeof text, translate(format), values...);
    return text;
}
