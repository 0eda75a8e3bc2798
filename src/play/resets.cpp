#include "play/resets.hpp"

#include "host/clock.hpp"
#include "play/snakes.hpp"
#include "play/steering.hpp"
#include "play/trail.hpp"
#include "world/level_file.hpp"
#include "world/settings.hpp"

constexpr double REST_FRAME_SECONDS = 0.001;

// Some snake's move has begun (or an outcome froze it): the step is one of
// the moving rhythm.
static bool some_move_begun(const PlayState& play)
{
    for (int i = 0; i < snakes_in_play(play); ++i)
        if (snake_of(play, i).step != 0)
            return true;
    return false;
}

void pace_frame(PlayState& play, StepAsks& asks)
{
    if (!some_move_begun(play)) {
        asks.frame_rest = REST_FRAME_SECONDS;
        return;
    }
    asks.frame_rest = MOVING_FRAME_REST;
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
// motion and the locks are already none: the outcome froze the snake.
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

void start_next_attempt(PlayState& play)
{
    clear_outcome(play);
    play.clock_seconds = level_allowance(level);
    play.banner_frames = 0;
    play.board_composed = 0;
}

void restart_classic_play(PlayState& play)
{
    clear_outcome(play);
    play.board_setup = set_up_board();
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
    return play.lives >= 0 && play.outcome != OUTCOME_GAME_END && play.outcome != OUTCOME_WON;
}

void restart_level(PlayState& play)
{
    start_next_attempt(play);
    stop_snake(play);
    unlock_turns(play);
}
