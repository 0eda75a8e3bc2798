#pragma once

#include "world/board.hpp"
#include "world/computer_mind.hpp"
#include "world/line_up.hpp"
#include "world/play_scene.hpp"
#include "world/play_state.hpp"

// A snake the computer steers. At each of its cell boundaries it looks at
// what a player sees on the screen (the board, the food, every snake) and
// picks one direction, which reaches the rules as that arrow held in the
// snake's own input record: it plays by exactly the player's rules.

// One snake as seen at the deciding snake's cell boundary.
struct SeenSnake {
    int head_col;
    int head_row;
    // The Direction its head moves in, -1 while it stands.
    int motion;
    // 1 while it plays on; 0 once crashed (it lies where it crashed until
    // it has collapsed and left).
    int moving;
    // The cells of its body behind the head, the neck first, the tail last.
    int length;
    int body_cols[TRAIL_ENTRIES];
    int body_rows[TRAIL_ENTRIES];
};

struct ComputerSight {
    // The board's codes: CELL_ITEM a piece of food, CELL_WALL a wall,
    // CELL_BODY a body's mark; beyond the edges lie walls unless they are
    // open.
    int board[BOARD_COLS][BOARD_ROWS];
    int edges_open;
    int snake_count;
    SeenSnake snakes[MOST_SNAKES];
    // Which of `snakes` decides, and the directions its last turn locked
    // (a turn into one is refused: the way straight back).
    int self;
    bool locks[DIRECTIONS];
};

void start_computer_mind(ComputerMind& mind, int snake);
// The Direction to send the head in at this boundary, or -1 to hold no
// arrow and run on.
int computer_turn(const ComputerSight& sight, ComputerSkill skill, ComputerMind& mind);
