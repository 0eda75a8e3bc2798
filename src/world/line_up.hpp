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
