#include "world/classic_options.hpp"

#include <cstring>

// The most values an option has: the speeds.
constexpr int MOST_VALUES = CLASSIC_SPEEDS;

struct OptionValues {
    int ClassicOptions::*field;
    const char* words[MOST_VALUES];
    int values[MOST_VALUES];
    int count;
};

constexpr OptionValues OPTION_VALUES[CLASSIC_OPTION_COUNT] = {
    {&ClassicOptions::speed, {"1", "2", "3", "4", "5"}, {1, 2, 3, 4, 5}, CLASSIC_SPEEDS},
    {&ClassicOptions::edges, {"walls", "open"}, {EDGES_WALLS, EDGES_OPEN}, EDGE_CHOICES},
    {&ClassicOptions::food, {"1", "3", "5"}, {FOOD_CHOICES[0], FOOD_CHOICES[1], FOOD_CHOICES[2]}, FOOD_CHOICE_COUNT},
};

// Where the option's value stands among its values; the first for one
// that is none of them.
static int value_index(const OptionValues& option, const ClassicOptions& options)
{
    for (int i = 0; i < option.count; ++i)
        if (options.*option.field == option.values[i])
            return i;
    return 0;
}

int& classic_option(ClassicOptions& options, ClassicOption option) { return options.*OPTION_VALUES[option].field; }

bool read_classic_option(ClassicOption option, const char* word, ClassicOptions& options)
{
    const OptionValues& values = OPTION_VALUES[option];
    for (int i = 0; i < values.count; ++i)
        if (std::strcmp(word, values.words[i]) == 0) {
            options.*values.field = values.values[i];
            return true;
        }
    return false;
}

const char* classic_option_word(ClassicOption option, const ClassicOptions& options)
{
    return OPTION_VALUES[option].words[value_index(OPTION_VALUES[option], options)];
}

void step_classic_option(ClassicOption option, ClassicOptions& options, int step)
{
    const OptionValues& values = OPTION_VALUES[option];
    const int next = ((value_index(values, options) + step) % values.count + values.count) % values.count;
    options.*values.field = values.values[next];
}

bool operator==(const ClassicOptions& a, const ClassicOptions& b)
{
    return a.speed == b.speed && a.edges == b.edges && a.food == b.food;
}

bool is_standard(const ClassicOptions& options) { return options == ClassicOptions{}; }

int food_choice_of(int food)
{
    for (int choice = 0; choice < FOOD_CHOICE_COUNT; ++choice)
        if (FOOD_CHOICES[choice] == food)
            return choice;
    return -1;
}

// The food counts fastest, then the edges, then the speed: the categories
// of one speed lie together, as the records screen lists them.
int classic_category(const ClassicOptions& options)
{
    const int food = food_choice_of(options.food);
    return ((options.speed - CLASSIC_SPEED_SLOWEST) * EDGE_CHOICES + options.edges) * FOOD_CHOICE_COUNT +
           (food < 0 ? 0 : food);
}

ClassicOptions category_options(int category)
{
    ClassicOptions options;
    options.food = FOOD_CHOICES[category % FOOD_CHOICE_COUNT];
    options.edges = category / FOOD_CHOICE_COUNT % EDGE_CHOICES;
    options.speed = CLASSIC_SPEED_SLOWEST + category / (FOOD_CHOICE_COUNT * EDGE_CHOICES);
    return options;
}
