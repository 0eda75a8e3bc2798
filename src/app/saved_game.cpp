#include "app/saved_game.hpp"

#include <algorithm>

#include "play/resets.hpp"
#include "world/player_files.hpp"
#include "world/progress_file.hpp"

static void start_fresh(PlayState& play)
{
    level = FRESH_PROGRESS.level;
    play.lives = FRESH_PROGRESS.lives;
    play.clock_seconds = FRESH_PROGRESS.clock_seconds;
}

// A save the game itself cannot have written is a hand-edited one; it
// must not leave the player somewhere with no way forward.
void resume_saved_game(PlayState& play)
{
    start_fresh(play);
    load_progress(play.lives, play.clock_seconds);
    // A level the level file does not hold would only ever show empty boards.
    if (level < 1 || level > play.level_count) {
        start_fresh(play);
        return;
    }
    // No game ever holds more lives than it starts with, and a row of two
    // billion hearts would never finish drawing.
    play.lives = std::min(play.lives, FRESH_PROGRESS.lives);
    // Left during a time-up display: the countdown had run past 0 and would
    // never reach it again. The attempt gets the allowance it was due.
    if (play.clock_seconds < 0)
        play.clock_seconds = level_allowance(level);
}

static bool game_finished(const PlayState& play)
{
    return play.lives < 0 || play.outcome == OUTCOME_GAME_END || play.outcome == OUTCOME_WON;
}

void settle_finished_game(PlayState& play)
{
    if (variant == VARIANT_LABYRINTH && game_finished(play))
        start_fresh(play);
}

void save_game_on_exit(int lives, int clock_seconds)
{
    if (variant == VARIANT_LABYRINTH)
        save_progress(lives, clock_seconds);
}

void save_checkpoint(const PlayState& play)
{
    if (variant == VARIANT_LABYRINTH)
        save_progress_to(progress_file_in_use().c_str(), game_finished(play) ? FRESH_PROGRESS
                                                            : Progress{level, play.lives, play.clock_seconds});
}
