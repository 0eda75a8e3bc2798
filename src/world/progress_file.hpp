#pragma once

// The one saved labyrinth game: "level lives clock " as decimal integers,
// each followed by one space.

// A file of the player's folder (world/player_files).
constexpr const char* PROGRESS_FILE_NAME = "stg.txt";

struct Progress {
    int level;
    int lives;
    int clock_seconds;
};

// What a fresh labyrinth game starts with.
constexpr Progress FRESH_PROGRESS = {1, 5, 90};

// Fields that cannot be read keep the value they hold on entry.
void load_progress_from(const char* path, Progress& progress);
// Written beside the old file and renamed over it, so a failed write never
// leaves half a save behind. Returns whether the new file is in place.
bool save_progress_to(const char* path, const Progress& progress);

// The game's own file: the level travels in the global `level`.
void load_progress(int& lives, int& clock_seconds);
void save_progress(int lives, int clock_seconds);
