#pragma once

#include <string>

#include "world/classic_options.hpp"
#include "world/line_up.hpp"

// What a player sets: the sound, how turns are read, the pause when the
// window is left, full screen, the language and a key of their own for each
// action. Kept in a text file a person can read and edit:
//
//   volume = 70
//   muted = no
//   turns = remembered
//   pause_when_window_left = yes
//   full_screen_at_start = remembered
//   full_screen = no
//   language = desktop
//   key_up = w
//   ...
//   level_set = Zamki
//   classic_speed = 1
//   classic_edges = walls
//   classic_food = 1
//   classic_players = 1
//   classic_computers = 0
//   classic_skill = normal
//
// One setting a line, `name = value`; lines starting with '#' are comments.
// A missing file is every default; a line that does not read, a name the
// game does not know or a value it does not allow leaves that one setting at
// its default and every other as the file has it. Players and computer
// snakes that make more than four snakes together keep the players and no
// computer snake.

enum TurnRule : int {
    // A direction pressed during a move is taken at the next cell boundary.
    TURNS_REMEMBERED = 0,
    // Only a key held at a cell boundary turns the snake.
    TURNS_HELD = 1,
};

enum FullScreenAtStart : int {
    FULL_SCREEN_REMEMBERED = 0,
    FULL_SCREEN_NEVER = 1,
};

enum LanguageChoice : int {
    LANGUAGE_DESKTOP = 0,
    LANGUAGE_POLISH = 1,
    LANGUAGE_ENGLISH = 2,
    LANGUAGE_CHOICES = 3,
};

// The actions a player may give a key of their own, beside the game's own
// key for each (the arrows, Space, R).
enum KeyAction : int {
    ACTION_UP = 0,
    ACTION_DOWN = 1,
    ACTION_LEFT = 2,
    ACTION_RIGHT = 3,
    ACTION_PAUSE = 4,
    ACTION_RESTART = 5,
    ACTION_COUNT = 6,
};

constexpr int VOLUME_STEP = 10;
constexpr int VOLUME_MAX = 100;

struct Settings {
    int volume;  // percent, in steps of VOLUME_STEP
    int muted;
    int turns;
    int pause_when_window_left;
    int full_screen_at_start;
    int full_screen;  // as the last F11 left it
    int language;
    int action_keys[ACTION_COUNT];  // an Allegro keycode, 0 for none
    // The player's own level set F2 plays, by its name; empty for the
    // game's own levels.
    std::string level_set;
    // The classic game's speed, edges and food.
    ClassicOptions classic;
    // Who plays the classic.
    LineUp line_up;
};

extern const Settings DEFAULT_SETTINGS;

// The settings of this run, read at start-up and written by keep_settings.
extern Settings settings;

// The file of the player's settings: the one the launcher names in
// GLIDORA_SETTINGS (the installed game's, in the player's configuration
// folder), or settings.ini among the player's files, beside the saved game.
std::string settings_file_path();

// A byte-order mark before the first line is no part of it.
Settings read_settings_text(std::string text);
std::string settings_text(const Settings& written);

// Every default for a file that is missing, not a regular file or far
// larger than any the game writes.
Settings load_settings_from(const char* path);
// Whole or not at all, making the folder it lies in where there is none.
bool save_settings_to(const char* path, const Settings& saved);

// Writes `settings` to the player's file; a folder that cannot be written
// leaves the game playing with what it has.
void keep_settings();
