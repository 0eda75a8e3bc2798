#include "app/line_up_text.hpp"

#include <cstdio>

#include "host/translation.hpp"

// TRANSLATORS: how many play the classic at the keyboard and pads, as in
// "2 graczy · 1 komputer (normalny)" (the title and the settings).
constexpr CountedText PLAYERS_FORMAT = counted("%d gracz", "%d graczy", "%d graczy");
// TRANSLATORS: how many snakes the computer steers in the classic.
constexpr CountedText COMPUTERS_FORMAT = counted("%d komputer", "%d komputery", "%d komputerów");
// TRANSLATORS: how well the computer's snakes play, as the level of the
// game they give ("poziom łatwy").
constexpr const char* SKILL_WORDS[SKILL_COUNT] = {translatable("łatwy"), translatable("normalny"),
                                                  translatable("trudny")};

static std::string counted_text(const CountedText& format, int count)
{
    char text[64];
    std::snprintf(text, sizeof text, translate_count(format, static_cast<unsigned long>(count)), count);
    return text;
}

std::string players_text(int players) { return counted_text(PLAYERS_FORMAT, players); }

std::string computers_text(int computers) { return counted_text(COMPUTERS_FORMAT, computers); }

std::string skill_text(int skill) { return translate(SKILL_WORDS[skill >= 0 && skill < SKILL_COUNT ? skill : SKILL_NORMAL]); }

std::string line_up_text(const LineUp& line_up)
{
    std::string text = players_text(line_up.players);
    if (line_up.computers > 0)
        text += " · " + computers_text(line_up.computers) + " (" + skill_text(line_up.skill) + ")";
    return text;
}
