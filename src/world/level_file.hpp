#pragma once

// The labyrinth levels: blocks of 17 lines of 65 bytes (21 codes of three
// characters, then CR LF), 1107 bytes apart. The count comes from the file
// size alone and a level is read from its fixed offset.

constexpr const char* LEVEL_FILE = "media/mapy.txt";
constexpr long long LEVEL_BLOCK_BYTES = 1105;
constexpr long long LEVEL_STRIDE_BYTES = 1107;

int count_levels();
void load_level();

int count_levels_in(const char* path);
// Overwrites the cells it manages to read; a failed read leaves the rest.
void load_level_from(const char* path, int level_number);
