#include "world/line_up.hpp"

#include <algorithm>
#include <cstring>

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

// The most values a choice has: the computer snakes' counts, 0 to 3.
constexpr int MOST_VALUES = MOST_COMPUTERS + 1;

struct ChoiceValues {
    int LineUp::*field;
    const char* words[MOST_VALUES];
    int first;  // the values are first, first + 1, ...
    int count;
};

constexpr ChoiceValues CHOICE_VALUES[LINE_UP_CHOICE_COUNT] = {
    {&LineUp::players, {"1", "2"}, 1, MOST_PLAYERS},
    {&LineUp::computers, {"0", "1", "2", "3"}, 0, MOST_COMPUTERS + 1},
    {&LineUp::skill, {"easy", "normal", "hard"}, SKILL_EASY, SKILL_COUNT},
};

int& line_up_choice(LineUp& line_up, LineUpChoice choice) { return line_up.*CHOICE_VALUES[choice].field; }

bool read_line_up_choice(LineUpChoice choice, const char* word, LineUp& line_up)
{
    const ChoiceValues& values = CHOICE_VALUES[choice];
    for (int i = 0; i < values.count; ++i)
        if (std::strcmp(word, values.words[i]) == 0) {
            line_up.*values.field = values.first + i;
            return true;
        }
    return false;
}

// The first value's word for a value that is none of them.
const char* line_up_choice_word(LineUpChoice choice, const LineUp& line_up)
{
    const ChoiceValues& values = CHOICE_VALUES[choice];
    const int at = line_up.*values.field - values.first;
    return values.words[at >= 0 && at < values.count ? at : 0];
}

static int cycled(int value, int first, int count, int step)
{
    return first + ((value - first + step) % count + count) % count;
}

void step_line_up_choice(LineUpChoice choice, LineUp& line_up, int step)
{
    const ChoiceValues& values = CHOICE_VALUES[choice];
    const int room_for_computers = std::min(MOST_COMPUTERS, MOST_SNAKES - line_up.players);
    const int count = choice == CHOICE_COMPUTERS ? room_for_computers + 1 : values.count;
    line_up.*values.field = cycled(line_up.*values.field, values.first, count, step);
    line_up.computers = std::min(line_up.computers, MOST_SNAKES - line_up.players);
}
