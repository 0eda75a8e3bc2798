#pragma once

// What a player may choose for the classic game: how fast the snake runs,
// whether the board's edges are walls or open, and how many pieces of food
// lie on the board at once. The first of each is the game as it always
// was.

constexpr int CLASSIC_SPEED_SLOWEST = 1;
constexpr int CLASSIC_SPEED_FASTEST = 5;
constexpr int CLASSIC_SPEEDS = CLASSIC_SPEED_FASTEST - CLASSIC_SPEED_SLOWEST + 1;

enum ClassicEdges : int {
    EDGES_WALLS = 0,  // off the board is a crash
    EDGES_OPEN = 1,   // the head comes back in at the opposite edge
    EDGE_CHOICES = 2,
};

// The pieces of food a player may ask for, in order.
constexpr int FOOD_CHOICES[] = {1, 3, 5};
constexpr int FOOD_CHOICE_COUNT = sizeof FOOD_CHOICES / sizeof FOOD_CHOICES[0];

struct ClassicOptions {
    int speed = CLASSIC_SPEED_SLOWEST;  // steps of the rules a picture, 1 to 5
    int edges = EDGES_WALLS;
    int food = FOOD_CHOICES[0];  // one of FOOD_CHOICES
};

bool operator==(const ClassicOptions& a, const ClassicOptions& b);
inline bool operator!=(const ClassicOptions& a, const ClassicOptions& b) { return !(a == b); }

// Whether these are the game's own options, the classic as first made.
bool is_standard(const ClassicOptions& options);

// Where `food` stands in FOOD_CHOICES; -1 for a count not offered.
int food_choice_of(int food);

// The options one by one, as the settings file, the command line and the
// settings screen take them.
enum ClassicOption : int {
    OPTION_SPEED = 0,
    OPTION_EDGES = 1,
    OPTION_FOOD = 2,
    CLASSIC_OPTION_COUNT = 3,
};

// An option's value: the speed, the edges or the food.
int& classic_option(ClassicOptions& options, ClassicOption option);

// The words of a value, as the settings file and the command line write
// them: 1 to 5; walls, open; 1, 3, 5. False, and `options` unchanged, for a
// word that names no value of the option.
bool read_classic_option(ClassicOption option, const char* word, ClassicOptions& options);
const char* classic_option_word(ClassicOption option, const ClassicOptions& options);
// The next value one way or the other, round the choices.
void step_classic_option(ClassicOption option, ClassicOptions& options, int step);

// Each combination of the options keeps records of its own: a category,
// numbered from 0 (the game's own options) to CLASSIC_CATEGORIES - 1.
constexpr int CLASSIC_CATEGORIES = CLASSIC_SPEEDS * EDGE_CHOICES * FOOD_CHOICE_COUNT;
int classic_category(const ClassicOptions& options);
ClassicOptions category_options(int category);
