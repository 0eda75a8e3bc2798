#include "view/snake_identity.hpp"

#include <cstdio>

#include "host/translation.hpp"

// TRANSLATORS: the names of the snakes of a game of several, in the side
// column (at most 110 pixels wide) and on the round's banner; %d counts the
// players and the computer's snakes apart, from 1.
constexpr const char* PLAYER_NAME = translatable("Gracz %d");
constexpr const char* COMPUTER_NAME = translatable("Komputer %d");

void format_snake_name(char* text, std::size_t size, int snake, int players)
{
    if (snake < players)
        std::snprintf(text, size, translate(PLAYER_NAME), snake + 1);
    else
        std::snprintf(text, size, translate(COMPUTER_NAME), snake - players + 1);
}
