#pragma once

#include <allegro5/keycodes.h>

// Who plays the classic: one or two players at the keyboard and pads, and
// up to three snakes the computer steers, four snakes at most. One player
// alone is the classic as it always was.
//
// The snakes of a game are numbered in this order: the players first
// (snake 0 is player 1, on the arrows and the first pad; snake 1 in a game
// of two is player 2, on W A S D and the second pad), then the computer's.

constexpr int MOST_SNAKES = 4;
constexpr int MOST_PLAYERS = 2;
constexpr int MOST_COMPUTERS = 3;

enum ComputerSkill : int {
    SKILL_EASY = 0,
    SKILL_NORMAL = 1,
    SKILL_HARD = 2,
    SKILL_COUNT = 3,
};

// Player 2's keys in a game of two, in the order of the directions (left,
// right, up, down); the second pad's directions hold them too.
constexpr int SECOND_PLAYER_KEYS[] = {ALLEGRO_KEY_A, ALLEGRO_KEY_D, ALLEGRO_KEY_W, ALLEGRO_KEY_S};

struct LineUp {
    int players = 1;
    int computers = 0;
    int skill = SKILL_NORMAL;  // a ComputerSkill, for every computer snake
};

bool operator==(const LineUp& a, const LineUp& b);
inline bool operator!=(const LineUp& a, const LineUp& b) { return !(a == b); }

inline int snake_count(const LineUp& line_up) { return line_up.players + line_up.computers; }
// One player and no computer snake: the classic as first made, with its
// records.
inline bool plays_alone(const LineUp& line_up) { return line_up.players == 1 && line_up.computers == 0; }
inline bool steered_by_computer(const LineUp& line_up, int snake) { return snake >= line_up.players; }
// 1 or 2 players, 0 to 3 computer snakes, four snakes at most, a skill
// there is.
bool line_up_allowed(const LineUp& line_up);

// The choices one by one, as the settings file, the command line and the
// settings screen take them.
enum LineUpChoice : int {
    CHOICE_PLAYERS = 0,
    CHOICE_COMPUTERS = 1,
    CHOICE_SKILL = 2,
    LINE_UP_CHOICE_COUNT = 3,
};

int& line_up_choice(LineUp& line_up, LineUpChoice choice);

// The words of a value, as the settings file and the command line write
// them: 1, 2; 0 to 3; easy, normal, hard. False, and `line_up` unchanged,
// for a word that names no value of the choice. One choice is read alone:
// whether it fits beside the others is line_up_allowed's to say.
bool read_line_up_choice(LineUpChoice choice, const char* word, LineUp& line_up);
const char* line_up_choice_word(LineUpChoice choice, const LineUp& line_up);
// The next value one way or the other, round the choices, never past four
// snakes: a second player leaves room for two computer snakes at most, and
// the computer snakes go round the counts there is room for.
void step_line_up_choice(LineUpChoice choice, LineUp& line_up, int step);
