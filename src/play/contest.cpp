#include "play/contest.hpp"

#include <algorithm>

#include "play/computer_sight.hpp"
#include "play/food.hpp"
#include "play/outcomes.hpp"
#include "play/resets.hpp"
#include "play/snake_move.hpp"
#include "play/snakes.hpp"
#include "play/steering.hpp"
#include "play/trail.hpp"
#include "world/board.hpp"

// Where each snake starts a round, standing: far enough apart that no
// first move meets another.
struct StartCell {
    int col;
    int row;
};
constexpr StartCell START_CELLS[MOST_SNAKES] = {{5, 13}, {15, 13}, {5, 3}, {15, 3}};

// A crashed snake loses a segment every COLLAPSE_REST_STEPS steps, as a
// labyrinth snake does frame by frame; its head then lies this long before
// the snake leaves the board.
constexpr int HEAD_LINGER_STEPS = 30;

// Its trail is filled with its start, as the first snake's is at the start
// of a play: no entry read before its first push points elsewhere.
static void place_snake(Snake& snake, StartCell start)
{
    const int x = cell_left(start.col);
    const int y = cell_top(start.row);
    std::fill(snake.trail_x, snake.trail_x + row_start(cell_size), x);
    std::fill(snake.trail_y, snake.trail_y + row_start(cell_size), y);
    snake.head_x = x;
    snake.head_y = y;
    update_head_cell(snake);
    snake.heading = HEADING_NONE;
    stop_snake(snake);
    unlock_turns(snake);
    forget_turns(snake);
    snake.step = 0;
    snake.length = 0;
    snake.collided = 0;
    snake.collapse_steps = 0;
    snake.gone = 0;
}

static void start_round(PlayState& play)
{
    ++play.round;
    play.round_winner = -1;
    for (int i = 0; i < snakes_in_play(play); ++i) {
        place_snake(snake_of(play, i), START_CELLS[i]);
        start_computer_mind(play.minds[i], i);
    }
}

void start_next_round(PlayState& play)
{
    restart_classic_play(play);
    start_round(play);
}

static bool still_moving(const Snake& snake) { return !snake.collided && !snake.gone; }
static bool under_way(const Snake& snake) { return still_moving(snake) && snake.motion != HEADING_NONE; }

// Every snake under way reaches its boundaries at the same steps: one that
// stands starts only at one of them, so that they all stay in step.
static bool round_at_boundary(const PlayState& play)
{
    for (int i = 0; i < snakes_in_play(play); ++i)
        if (under_way(snake_of(play, i)) && snake_of(play, i).step != 0)
            return false;
    return true;
}

// The computer's snakes wait for a player's first move.
static bool round_begun(const PlayState& play)
{
    for (int i = 0; i < play.line_up.players; ++i)
        if (snake_of(play, i).motion != HEADING_NONE || snake_of(play, i).collided)
            return true;
    return false;
}

// Player 2 reads W A S D as player 1 reads the arrows.
static InputRecord second_player_input(const InputRecord& input)
{
    InputRecord own;
    for (int d = 0; d < DIRECTIONS; ++d) {
        const auto arrow = static_cast<std::size_t>(ARROW_KEYS[d].key);
        own.held.set(arrow, key_held(input, SECOND_PLAYER_KEYS[d]));
        own.pressed.set(arrow, key_pressed(input, SECOND_PLAYER_KEYS[d]));
    }
    return own;
}

static void steer_snakes(PlayState& play, const InputRecord (&inputs)[MOST_PLAYERS])
{
    const bool at_boundary = round_at_boundary(play);
    for (int i = 0; i < snakes_in_play(play); ++i) {
        Snake& snake = snake_of(play, i);
        if (!still_moving(snake) || snake.step != 0)
            continue;
        if (snake.motion == HEADING_NONE && !at_boundary)
            continue;
        if (!steered_by_computer(play.line_up, i))
            read_steering_keys(snake, inputs[i]);
        else if (round_begun(play))
            read_steering_keys(snake, computer_input(play, i));
    }
}

static bool same_cell(int col, int row, int x, int y) { return column_of_x(x) == col && row_of_y(y) == row; }

// Whether the cell a head moves into is taken by another snake beyond what
// its board marks say: its head's cell (where its neck goes), the cell its
// head moves into (two heads into one cell), and its body, the cell right
// behind its head included, which has no mark. A moving snake's tail is on
// its way out of its cell; a crashed one's lies where it lies.
static bool taken_by(const PlayState& play, const Snake& other, int col, int row)
{
    if (other.gone)
        return false;
    if (col == other.head_col && row == other.head_row)
        return true;
    int ahead_col = 0, ahead_row = 0;
    cell_ahead(other, edges_open(play), ahead_col, ahead_row);
    if (col == ahead_col && row == ahead_row)
        return true;
    const int last = other.collided ? other.length : other.length - 1;
    for (int k = 1; k <= last; ++k)
        if (same_cell(col, row, other.trail_x[k], other.trail_y[k]))
            return true;
    return false;
}

static void test_rival_heads(const PlayState& play, int snake, int (&collided)[MOST_SNAKES])
{
    const Snake& self = snake_of(play, snake);
    if (self.step == 0)
        return;
    int col = 0, row = 0;
    cell_ahead(self, edges_open(play), col, row);
    if (col == self.head_col && row == self.head_row)
        return;
    for (int i = 0; i < snakes_in_play(play); ++i)
        if (i != snake && taken_by(play, snake_of(play, i), col, row))
            collided[snake] = 1;
}

// Each is tested against the others as they stood before any of this
// step's crashes: two that crash into each other both crash.
static void test_collisions(PlayState& play)
{
    int collided[MOST_SNAKES] = {};
    for (int i = 0; i < snakes_in_play(play); ++i) {
        Snake& snake = snake_of(play, i);
        if (!still_moving(snake))
            continue;
        test_classic_collision(snake, edges_open(play));
        test_rival_heads(play, i, collided);
    }
    for (int i = 0; i < snakes_in_play(play); ++i)
        if (collided[i] && still_moving(snake_of(play, i)))
            snake_of(play, i).collided = 1;
}

// Whatever lies under a snake, its head and the cell it moves into, at the
// boundary its move began at and where it stands now.
static void cover_snake(const PlayState& play, const Snake& snake, bool (&covered)[BOARD_COLS][BOARD_ROWS])
{
    const auto cover = [&covered](int col, int row) {
        if (on_board(col, row))
            covered[col][row] = true;
    };
    cover(snake.head_col, snake.head_row);
    int col = 0, row = 0;
    cell_ahead(snake, edges_open(play), col, row);
    cover(col, row);
    for (int k = 0; k <= snake.length; ++k) {
        cover(column_of_x(snake.trail_x[k]), row_of_y(snake.trail_y[k]));
        const std::size_t at = row_start(snake.step) + static_cast<std::size_t>(k);
        cover(column_of_x(snake.trail_x[at]), row_of_y(snake.trail_y[at]));
    }
}

// A snake that leaves takes its marks with it: every body mark no snake
// left on the board lies on is swept away.
static void sweep_body_marks(const PlayState& play)
{
    bool covered[BOARD_COLS][BOARD_ROWS] = {};
    for (int i = 0; i < snakes_in_play(play); ++i)
        if (!snake_of(play, i).gone)
            cover_snake(play, snake_of(play, i), covered);
    for (int col = 0; col < BOARD_COLS; ++col)
        for (int row = 0; row < BOARD_ROWS; ++row)
            if (Board[col][row] == CELL_BODY && !covered[col][row])
                Board[col][row] = CELL_EMPTY;
}

static void collapse(PlayState& play, Snake& snake)
{
    ++snake.collapse_steps;
    if (snake.length > 0) {
        if (snake.collapse_steps < COLLAPSE_REST_STEPS)
            return;
        --snake.length;
        snake.collapse_steps = 0;
        return;
    }
    if (snake.collapse_steps < HEAD_LINGER_STEPS)
        return;
    snake.gone = 1;
    sweep_body_marks(play);
}

// Crashes of this step sound and stop their snakes; those of earlier steps
// collapse on, while the round lasts.
static void settle_crashes(PlayState& play, StepAsks& asks, bool (&crashed_now)[MOST_SNAKES])
{
    for (int i = 0; i < snakes_in_play(play); ++i) {
        Snake& snake = snake_of(play, i);
        crashed_now[i] = false;
        if (snake.gone || !snake.collided)
            continue;
        if (snake.heading != HEADING_CRASHED) {
            ask_sound(asks, SOUND_CRASH);
            snake.heading = HEADING_CRASHED;
            freeze_snake(snake);
            crashed_now[i] = true;
        } else if (play.outcome == OUTCOME_NONE) {
            collapse(play, snake);
        }
    }
}

// A player alone among computer snakes plays the round out: it lasts as
// long as the player's snake moves, whoever else does. Between two players
// it lasts while two snakes move.
static bool round_goes_on(const PlayState& play)
{
    if (play.line_up.players == 1)
        return still_moving(play);
    int moving = 0;
    for (int i = 0; i < snakes_in_play(play); ++i)
        moving += still_moving(snake_of(play, i)) ? 1 : 0;
    return moving >= 2;
}

// The last snake moving wins: the one left, or the one that crashed alone
// at the end. A player alone who crashes among several computer snakes
// leaves the round to the longest of them; a tie, or several crashing in
// one step, wins it for nobody.
static int round_winner(const PlayState& play, const bool (&crashed_now)[MOST_SNAKES])
{
    int winner = -1;
    bool tied = false;
    bool any_moving = false;
    for (int i = 0; i < snakes_in_play(play); ++i)
        any_moving |= still_moving(snake_of(play, i));
    for (int i = 0; i < snakes_in_play(play); ++i) {
        const bool candidate = any_moving ? still_moving(snake_of(play, i)) : crashed_now[i];
        if (!candidate)
            continue;
        if (winner >= 0 && !any_moving)
            return -1;
        if (winner < 0 || snake_of(play, i).length > snake_of(play, winner).length) {
            winner = i;
            tied = false;
        } else if (snake_of(play, i).length == snake_of(play, winner).length) {
            tied = true;
        }
    }
    return tied ? -1 : winner;
}

static void end_round(PlayState& play, const bool (&crashed_now)[MOST_SNAKES])
{
    play.round_winner = round_winner(play, crashed_now);
    if (play.round_winner >= 0)
        ++play.rounds_won[play.round_winner];
    play.outcome = OUTCOME_ROUND_OVER;
    for (int i = 0; i < snakes_in_play(play); ++i)
        if (still_moving(snake_of(play, i)))
            freeze_snake(snake_of(play, i));
}

// The side column's scoreboard, and which snakes are drawn.
static void show_contest(PlayState& play)
{
    PlayScene& scene = play.scene;
    scene.snakes = snakes_in_play(play);
    scene.players = play.line_up.players;
    scene.round = play.round;
    scene.round_winner = play.outcome == OUTCOME_ROUND_OVER ? play.round_winner : -1;
    for (int i = 0; i < scene.snakes; ++i) {
        const Snake& snake = snake_of(play, i);
        scene.lengths[i] = snake.length;
        scene.rounds_won[i] = play.rounds_won[i];
        scene.moving[i] = still_moving(snake) ? 1 : 0;
        scene_of(scene, i).gone = snake.gone;
    }
}

void run_contest_rules(PlayState& play, const InputRecord& input, StepAsks& asks)
{
    if (play.round == 0)
        start_round(play);
    // Each player's record of the step, made once: player 1 reads the
    // poll's as it is.
    const InputRecord inputs[MOST_PLAYERS] = {input, second_player_input(input)};
    for (int i = 0; i < play.line_up.players; ++i)
        remember_turns(play, snake_of(play, i), inputs[i]);
    update_classic_food(play);
    for (int i = 0; i < snakes_in_play(play); ++i) {
        Snake& snake = snake_of(play, i);
        if (snake.gone)
            continue;
        clear_start_cell(snake);
        if (snake.step == 0)
            update_head_cell(snake);
    }
    steer_snakes(play, inputs);
    for (int i = 0; i < snakes_in_play(play); ++i) {
        Snake& snake = snake_of(play, i);
        if (snake.gone) {
            note_body(snake, scene_of(play.scene, i));
            continue;
        }
        move_snake(play, snake, scene_of(play.scene, i), 0, asks);
    }
    if (play.outcome == OUTCOME_NONE)
        test_collisions(play);
    for (int i = 0; i < snakes_in_play(play); ++i)
        finish_move(snake_of(play, i));
    bool crashed_now[MOST_SNAKES];
    settle_crashes(play, asks, crashed_now);
    if (play.outcome == OUTCOME_NONE && !round_goes_on(play))
        end_round(play, crashed_now);
    show_contest(play);
}
