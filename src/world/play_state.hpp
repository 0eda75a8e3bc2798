#pragma once

#include "world/board.hpp"
#include "world/classic_options.hpp"
#include "world/computer_mind.hpp"
#include "world/input_record.hpp"
#include "world/line_up.hpp"
#include "world/play_scene.hpp"
#include "world/progress_file.hpp"

// The two codes of a play that also pick pictures: the head's row on the
// sprite sheet and the banner's.

enum Heading : int {
    HEADING_NONE = 0,
    HEADING_LEFT = 1,
    HEADING_RIGHT = 2,
    HEADING_UP = 3,
    HEADING_DOWN = 4,
    HEADING_CRASHED = 5,
    HEADING_READY = 6,
};

enum Outcome : int {
    OUTCOME_NONE = 0,
    OUTCOME_CLEARED = 1,
    OUTCOME_CRASHED = 2,
    OUTCOME_TIME_UP = 3,
    OUTCOME_GAME_END = 4,
    // The last level of a set cleared: the game won, a banner of its own.
    OUTCOME_WON = 5,
    // A classic round of several snakes is over: a banner of its own, that
    // names the winner.
    OUTCOME_ROUND_OVER = 6,
};

// The four ways a head can go, in the order every rule tests them: left,
// right, up, down. A heading of motion is one of them or none.
enum Direction : int {
    DIRECTION_LEFT = 0,
    DIRECTION_RIGHT = 1,
    DIRECTION_UP = 2,
    DIRECTION_DOWN = 3,
    DIRECTIONS = 4,
};

// Where a step of play stands among the rules of a frame. Most steps are
// whole frames, every rule in order; a frame that the Parts' rhythm holds
// or that waits for a key is several steps, and the next one goes on where
// the last stopped, with no poll in between unless the stage waits for a
// key.
enum PlayStage : int {
    // A new frame: Esc, the poll, then the rules from the first.
    STAGE_FRAME = 0,
    // The collapse shrank by a segment and held the picture for its rest:
    // the frame goes on from the crash sound.
    STAGE_COLLAPSE_RESTED = 1,
    // The time-up sound has had its gap: the frame goes on from the
    // life-lost sound.
    STAGE_TIME_UP_RESTED = 2,
    // The outcome's display is over: each step polls, until Enter or Esc.
    STAGE_WAIT_FOR_ENTER = 3,
    // The board fills with wall tiles between two attempts, a tile a step;
    // it polls no key.
    STAGE_BOARD_FILL = 4,
    // The veil shows: each step polls, until Enter, an arrow or Esc; then
    // the frame that paused ends.
    STAGE_PAUSED = 5,
};

struct RecordKeeper;

// A push writes entry `length`, so the body stops one short of a full row.
constexpr int MAX_LENGTH = TRAIL_ENTRIES - 1;

// Every labyrinth attempt after the first start of a run gets the fresh
// game's 90 seconds plus 5 a level.
constexpr int LABYRINTH_BASE_SECONDS = FRESH_PROGRESS.clock_seconds;
constexpr int LABYRINTH_SECONDS_PER_LEVEL = 5;

// Turns pressed during a move wait for a cell boundary; a few presses in a
// hurry are kept, and the rest forgotten.
constexpr int MOST_REMEMBERED_TURNS = 2;

// One snake: where its head is and goes, its body's trail, and the turns it
// has been given. Flags are ints holding 0 or 1.
struct Snake {
    int head_x;
    int head_y;
    int head_col;
    int head_row;
    Heading heading;
    // Where the head is going: HEADING_LEFT to HEADING_DOWN, or
    // HEADING_NONE while it stands.
    Heading motion;
    // A direction locked refuses the next turn into it: the one straight
    // back from the last turn taken.
    bool locks[DIRECTIONS];
    int step;
    int length;
    int* trail_x;
    int* trail_y;
    int collided;
    // A direction pressed during a move is remembered and joins the keys
    // held at a later cell boundary, one per boundary, in the order
    // pressed (while the play's `remember_turns` is 1). `boundary_turn` is
    // the arrow that joined them at this frame's boundary, 0 for none.
    int remembered_turns[MOST_REMEMBERED_TURNS];
    int remembered_count;
    int boundary_turn;
    // In a game of several, a crashed snake collapses, a segment every few
    // steps (counted here), and then leaves the board for the round.
    int collapse_steps;
    int gone;
};

// Flags are ints holding 0 or 1. Counters that must act once start at 0 to
// mean the action is still to come.
//
// The play's own snake is the player's: the only one of the labyrinth and
// of the classic played alone, snake 0 of a game of several.
struct PlayState : Snake {
    int level_count;
    // The classic's speed, edges and food; the labyrinth plays the game's
    // own.
    ClassicOptions options;
    // Who plays the classic; the labyrinth is one player's.
    LineUp line_up;
    int items_left;
    int clock_seconds;
    int lives;
    double last_tick;
    Outcome outcome;
    int outcome_frames;
    int banner_frames;
    int clock_running;
    int board_composed;
    int food_placed;
    int food_col;
    int food_row;
    int bonus_lives;
    // Turns pressed during a move are remembered for every snake.
    int remember_turns;
    // Where the frame stands, and for how many steps it still holds its
    // picture before it goes on (the collapse's rest, the time-up gap).
    PlayStage stage;
    int hold_steps;
    // The outcome the frame began with: only the frame that reaches an
    // outcome may set its records.
    Outcome outcome_before;
    // The board set-up the play is on now (world/board's count of them):
    // its background is composed for the first picture that shows it.
    int board_setup;
    PlayScene scene;
    // The last poll's record: a frame tests Esc on it before it polls, and a
    // step that polls no key goes on with it.
    InputRecord last_input;
    // A classic game of several snakes: snakes 1 to snake_count - 1, each
    // snake's rounds won, and the round's number from 1.
    Snake rivals[MOST_SNAKES - 1];
    int rounds_won[MOST_SNAKES];
    int round;
    // The snake that won the round over, -1 for none.
    int round_winner;
    // Each computer snake's, by its number among the snakes.
    ComputerMind minds[MOST_SNAKES];
    // Where the records set in this run go; none in a play without records.
    RecordKeeper* record_keeper;
    // Writes the progress an exit would leave, at every labyrinth level
    // composed; none in a play without a progress file.
    void (*checkpoint)(const PlayState& play);
};
