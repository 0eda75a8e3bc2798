#pragma once

#include "play/board_reach.hpp"
#include "play/computer_snake.hpp"

// What a computer snake makes of its sight before it picks a direction:
// when each cell opens, which of them are its own body, where the food
// lies and where another head may arrive in the same move as its own.

// Its own head, which the body follows: segment -1, opening one move after
// the neck's cell.
constexpr int OWN_HEAD = -1;
constexpr int NOT_OWN = -2;

struct SeenBoard {
    // As the board opens if the snake does not eat in the next move, and
    // if it does: then its tail stays where it is for that move.
    OpeningGrid passing;
    OpeningGrid eating;
    // Which segment of the deciding snake stands on each cell.
    int own_segment[BOARD_CELLS];
    int head;
    int length;
    int motion;
    int food[BOARD_CELLS];
    int food_count;
    bool is_food[BOARD_CELLS];
    // A cell another moving head could enter in the next move: both heads
    // would crash there.
    bool contested[BOARD_CELLS];
    // Where the other heads stand, each a claimant of its own (the deciding
    // snake is claimant 0), all starting in move 0.
    ClaimStart rivals[MOST_SNAKES];
    int rival_count;
};

void read_sight(const ComputerSight& sight, SeenBoard& seen);

// The cells the head passes on its way to a piece of food it reaches in
// `reach`, back from the food: how the snake would lie once it has eaten.
// `after` is the board at that moment (the food cell its head, the cells it
// passed its body, everything else opened by the moves it took) and
// `own_after` marks the cells of its body then. The search started from the
// cell of the next move, entered in move 1.
void board_after_meal(const SeenBoard& seen, const Reach& reach, int food, OpeningGrid& after,
                      bool (&own_after)[BOARD_CELLS]);
