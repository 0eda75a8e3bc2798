#pragma once

#include "world/board.hpp"
#include "world/line_up.hpp"

// One trail row per pixel phase of a move, one entry per body segment.
constexpr int TRAIL_ENTRIES = BOARD_CELLS;
// The most pieces of classic food on the board at once.
constexpr int MOST_FOOD_PIECES = 5;

// One snake as the picture shows it.
struct SnakeScene {
    // The snake has collapsed and left the board: nothing of it is drawn.
    int gone;
    // The body at the phase of the move the step began with, tail last.
    int body_length;
    int body_x[TRAIL_ENTRIES];
    int body_y[TRAIL_ENTRIES];
    // The head once it has moved, grown by `head_grown` while an outcome
    // shows.
    int head_heading;
    int head_x;
    int head_y;
    int head_grown;
    // The segment to come, shown while the head travels into food.
    int pending_segments;
    int pending_x;
    int pending_y;
};

// What the picture of a step shows of its play, written down by the rules
// at the moment the step reaches each piece, so that the picture, drawn
// after every rule of the step, still shows the item the head picks up in
// this step and the body where it stood before the head moved on. The
// picture reads nothing else of the play, and the record that decides
// whether a new picture is due is this scene: a value drawn but not
// written here cannot be.
//
// Plain ints only: scenes are compared byte for byte, and ints leave no
// padding between them.
// The snake of the player alone, or snake 0 of a game of several, is the
// scene's own; the others are `rivals`.
struct PlayScene : SnakeScene {
    int variant;
    int level_count;
    // The board set-up whose composition the background shows (0: the
    // background as it stands), and whether the item layer may stand in for
    // it (an attempt whose board was set up before this step).
    int background;
    int items_layer_allowed;
    // The labyrinth's side column and the board's items and food as the
    // step found them, before the head took any.
    int lives_row;
    int level_caption;
    int item_count;
    int food_count;
    int board[BOARD_COLS][BOARD_ROWS];
    // The classic food, where each piece lies.
    int food_shown;
    int food_cols[MOST_FOOD_PIECES];
    int food_rows[MOST_FOOD_PIECES];
    // The classic's edges are open: a snake passing one is drawn on both
    // sides of the board, and nothing of it outside.
    int edges_open;
    int length_counter_shown;
    int length_counter;
    // The outcome's banner at its size, and a lost life's glow or a cleared
    // level's shadow in the lives row.
    int banner;
    int banner_size;
    // What a game won is won with, under its banner.
    int banner_lives;
    int banner_seconds;
    int life_effect;
    int life_effect_lives;
    int life_effect_frames;
    // The board-fill between two attempts: how many tiles cover the board.
    int fill_tiles;
    // The step ran to its end: the clock and the sound's sign are drawn.
    int finished;
    int clock_seconds;
    int clock_running;
    // The pause's veil over everything but the sound's sign.
    int veiled;
    // A game of several snakes: how many (0 for one player alone, whose
    // picture is the classic's own), how many of them the players steer,
    // the round's number from 1, and the side column's scoreboard: each
    // snake's length and rounds won, and whether it still moves.
    int snakes;
    int players;
    int round;
    int lengths[MOST_SNAKES];
    int rounds_won[MOST_SNAKES];
    int moving[MOST_SNAKES];
    // While the banner of a round over shows (OUTCOME_ROUND_OVER): the
    // snake that won it, -1 for none (the last ones crashed together).
    int round_winner;
    // Snakes 1 to `snakes` - 1.
    SnakeScene rivals[MOST_SNAKES - 1];
};

// Snake `i` of a scene: its own for 0, a rival's after.
inline SnakeScene& scene_of(PlayScene& scene, int i) { return i == 0 ? scene : scene.rivals[i - 1]; }
inline const SnakeScene& scene_of(const PlayScene& scene, int i) { return i == 0 ? scene : scene.rivals[i - 1]; }
