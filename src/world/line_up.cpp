#include "world/line_up.hpp"

bool operator==(const LineUp& a, const LineUp& b)
{
    return a.players == b.players && a.computers == b.computers && a.skill == b.skill;
}

bool line_up_allowed(const LineUp& line_up)
{
    return line_up.players >= 1 && line_up.players <= MOST_PLAYERS && line_up.computers >= 0 &&
           line_up.computers <= MOST_COMPUTERS && snake_count(line_up) <= MOST_SNAKES && line_up.skill >= SKILL_EASY &&
           line_up.skill < SKILL_COUNT;
}
