#pragma once

#include <string>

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

// The saved game of the levels in play: the game's own file (empty), or
// the file of the player's set being played.
void use_progress_file(const std::string& path);
std::string progress_file_in_use();

// The file in use: the level travels in the global `level`.
void load_progress(int& lives, int& clock_seconds);
void save_progress(int lives, int clock_seconds);
