#include "app/saved_game.hpp"

#include "world/progress_file.hpp"

static void start_fresh(PlayState& play)
{
    level = FRESH_PROGRESS.level;
    play.lives = FRESH_PROGRESS.lives;
    play.clock_seconds = FRESH_PROGRESS.clock_seconds;
}

void resume_saved_game(PlayState& play)
{
    start_fresh(play);
    load_progress(play.lives, play.clock_seconds);
    // A level the level file does not hold would only ever show empty boards.
    if (level < 1 || level > play.level_count)
        start_fresh(play);
}

void settle_finished_game(PlayState& play)
{
    if (variant == VARIANT_LABYRINTH && (play.lives < 0 || play.outcome == OUTCOME_GAME_END))
        start_fresh(play);
}

void save_game_on_exit(int lives, int clock_seconds)
{
    if (variant == VARIANT_LABYRINTH)
        save_progress(lives, clock_seconds);
}
