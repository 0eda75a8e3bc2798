#pragma once

#include <string>

// The labyrinth levels: blocks of 17 lines of 65 bytes (21 codes of three
// characters, then CR LF), 1107 bytes apart. The count comes from the file
// size alone and a level is read from its fixed offset.

constexpr const char* LEVEL_FILE = "media/mapy.txt";
constexpr long long LEVEL_BLOCK_BYTES = 1105;
constexpr long long LEVEL_STRIDE_BYTES = 1107;

// Where the labyrinth takes its levels from: the game's own file at first,
// read as it lies, or bytes in its very layout, read by the same offsets: a
// set of the player's, written out exactly from the levels read from its
// file (which may have come with other line ends), or, for the level
// editor's test play, the set being edited.
void play_levels_from_file(const std::string& path);
void play_levels_from_bytes(const std::string& bytes, const std::string& read_from = "");
// The file the levels come from, or were read from; empty for the editor's.
const std::string& level_file_in_play();

// What is in play, to be put back after a test play.
struct LevelsInPlay {
    std::string file;
    std::string bytes;
    bool from_bytes;
};
LevelsInPlay levels_in_play();
void play_levels(const LevelsInPlay& levels);
// Whether the game's own levels are in play, rather than a set's.
bool game_levels_in_play();

int count_levels();
void load_level();
// A new play or attempt: the board emptied and, in the labyrinth, the
// current level loaded into it. Returns the set-up's number, counted over
// the run from 1: the picture composes one background for each.
int set_up_board();

int count_levels_in(const char* path);
// Overwrites the cells it manages to read; a failed read leaves the rest.
void load_level_from(const char* path, int level_number);
