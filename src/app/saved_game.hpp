#pragma once

#include "world/play_state.hpp"

// What the labyrinth resumes and what an exit leaves in the progress file.

// The saved level, lives and clock, or a fresh game when there is no save
// or its level is not in the level file.
void resume_saved_game(PlayState& play);

// A labyrinth game that has ended (lives used up, or the last level done)
// is saved as a fresh start, so the next run begins a new game.
void settle_finished_game(PlayState& play);

// Only the labyrinth saves: leaving the title screen or the classic game
// keeps the player's labyrinth progress as it was.
void save_game_on_exit(int lives, int clock_seconds);

// What an exit at this moment would leave in the file, written now: a run
// that ends in a way nothing can catch (SIGKILL, a power cut) still finds
// it there. The frame loop calls it whenever a labyrinth level is composed.
void save_checkpoint(const PlayState& play);
