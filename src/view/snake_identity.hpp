#pragma once

#include <cstddef>

#include "view/palette.hpp"
#include "world/line_up.hpp"

// How the side column and the banners name a snake of a game of several
// and in which colour they write it: the colour of its skin on the snakes'
// sheet, lifted where the skin is too dark to read on the dark panels.
constexpr Rgb SNAKE_COLOURS[MOST_SNAKES] = {
    {110, 214, 96},
    {244, 210, 60},
    {132, 160, 255},
    {236, 112, 72},
};

// "Gracz 1", "Gracz 2" for the players, "Komputer 1"... for the snakes the
// computer steers, into `text`.
void format_snake_name(char* text, std::size_t size, int snake, int players);
