#include "play/resets.hpp"

#include "host/frame_pacing.hpp"
#include "host/host.hpp"
#include "play/steering.hpp"
#include "play/trail.hpp"
#include "view/background.hpp"
#include "view/sound_sign.hpp"
#include "view/transition.hpp"
#include "world/settings.hpp"

constexpr double REST_FRAME_SECONDS = 0.001;

static void wait_for_enter_or_esc()
{
    for (;;) {
        if (host_key_down(ALLEGRO_KEY_ENTER))
            return;
        host_poll_keyboard();
        if (host_key_down(ALLEGRO_KEY_ESCAPE))
            return;
        follow_sound_sign_in_wait();
        if (!host_key_down(ALLEGRO_KEY_ENTER))
            rest_between_polls();
    }
}

void wait_for_enter()
{
    begin_wait();
    wait_for_enter_or_esc();
    end_wait();
}

// Both rests are kept on the step clock, which the flips follow: the pixel
// a frame moves in step with the refreshes whatever a sleep's granularity.
void pace_frame(PlayState& play)
{
    if (play.step == 0) {
        step_rest(REST_FRAME_SECONDS);
        return;
    }
    step_rest(MOVING_FRAME_REST);
    play.clock_running = 1;
}

void start_play_state(PlayState& play, int level_count, std::vector<int>& trail_x, std::vector<int>& trail_y)
{
    play = PlayState{};
    play.level_count = level_count;
    play.last_tick = host_time();
    play.remember_turns = settings.turns == TURNS_REMEMBERED;
    allocate_trail(trail_x, trail_y, play);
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
    forget_turns(play);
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
    stop_snake(play);
    unlock_turns(play);
}
