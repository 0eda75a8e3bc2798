#include "play/resets.hpp"

#include "host/host.hpp"
#include "view/background.hpp"
#include "view/transition.hpp"

constexpr double WAIT_POLL_REST = 0.001;
constexpr double REST_FRAME_SECONDS = 0.001;

void wait_for_enter()
{
    for (;;) {
        if (host_key_down(ALLEGRO_KEY_ENTER))
            return;
        host_poll_keyboard();
        if (host_key_down(ALLEGRO_KEY_ESCAPE))
            return;
        host_rest(WAIT_POLL_REST);
    }
}

void pace_frame(PlayState& play)
{
    if (play.step == 0) {
        host_rest(REST_FRAME_SECONDS);
        return;
    }
    // A spin, not a sleep: a sleep's granularity would make the pixel a
    // frame stutter.
    const double start = host_time();
    while (host_time() <= start + MOVING_FRAME_SPIN) {
    }
    play.clock_running = 1;
}

int level_allowance(int level_number)
{
    return LABYRINTH_BASE_SECONDS + LABYRINTH_SECONDS_PER_LEVEL * level_number;
}

// Every new play or attempt: no outcome, no body, a stopped clock, and the
// plain head (not the eager one of the very first classic start). The
// motion flags and locks are already 0: the outcome froze the snake.
static void clear_outcome(PlayState& play)
{
    play.clock_running = 0;
    play.collided = 0;
    play.outcome = OUTCOME_NONE;
    play.outcome_frames = 0;
    play.length = 0;
    play.heading = HEADING_NONE;
    play.step = 0;
}

// What every new labyrinth attempt starts from; the head goes back to its
// start cell when the next frame composes the level.
static void reset_attempt(PlayState& play)
{
    clear_outcome(play);
    play.clock_seconds = level_allowance(level);
    play.banner_frames = 0;
    play.board_composed = 0;
}

void restart_classic_play(PlayState& play)
{
    clear_outcome(play);
    compose_play_background(play.level_count);
    play.head_x = cell_left(START_COL);
    play.head_y = cell_top(START_ROW);
    play.lives = 0;
    play.last_tick = host_time();
    play.clock_seconds = 0;
    play.food_placed = 0;
}

bool continue_after_outcome(PlayState& play)
{
    if (play.outcome == OUTCOME_CLEARED)
        ++level;
    if (play.lives < 0 || play.outcome == OUTCOME_GAME_END)
        return false;
    run_board_fill_transition();
    reset_attempt(play);
    return true;
}

void restart_level(PlayState& play)
{
    reset_attempt(play);
    play.moving_left = play.moving_right = play.moving_up = play.moving_down = 0;
    play.lock_left = play.lock_right = play.lock_up = play.lock_down = 0;
}
