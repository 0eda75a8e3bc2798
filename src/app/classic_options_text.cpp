#include "app/classic_options_text.hpp"

#include <cstdio>

#include "host/translation.hpp"

// TRANSLATORS: the classic snake's speed, 1 to 5 times its first pace, as
// in "tempo ×3, krawędzie otwarte, jedzenie: 5" (the title, the settings
// and the records screen).
constexpr const char* SPEED_FORMAT = translatable("tempo ×%d");
// TRANSLATORS: the classic board's edges: walls all round, or open (the
// snake comes back in at the other side).
constexpr const char* EDGE_WORDS[EDGE_CHOICES] = {translatable("ściany dookoła"), translatable("krawędzie otwarte")};
// TRANSLATORS: how many pieces of food lie on the classic board at once.
constexpr const char* FOOD_FORMAT = translatable("jedzenie: %d");

static std::string with_number(const char* format, int number)
{
    char text[64];
    std::snprintf(text, sizeof text, translate(format), number);
    return text;
}

std::string speed_text(int speed) { return with_number(SPEED_FORMAT, speed); }

std::string edges_text(int edges) { return translate(EDGE_WORDS[edges == EDGES_OPEN ? EDGES_OPEN : EDGES_WALLS]); }

std::string food_text(int food) { return with_number(FOOD_FORMAT, food); }

std::string classic_options_text(const ClassicOptions& options)
{
    return speed_text(options.speed) + ", " + edges_text(options.edges) + ", " + food_text(options.food);
}
