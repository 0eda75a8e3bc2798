#pragma once

// A level set: levels in the level file's very layout, one file a set. The
// player's own sets are kept in one folder, each named for its set
// (NAME.txt), and each keeps its saved game beside the game's own
// (media/stg-NAME.txt), in the progress file's format.

#include <string>
#include <vector>

#include "world/level_grid.hpp"
#include "world/wording.hpp"

constexpr const char* LEVEL_SET_SUFFIX = ".txt";

// The folder of the player's sets: the one the launcher names in
// GLIDORA_LEVEL_SETS (the installed game's, in the player's data folder),
// or media/levels beside the saved game.
std::string level_sets_dir();

// Far more than the largest set there can be (552 levels of 1107 bytes);
// a file larger still is refused without being read further.
constexpr std::size_t LEVEL_SET_MAX_BYTES = 1 << 20;

// A name as long as this, in letters, is plenty; a longer one is cut.
constexpr std::size_t SET_NAME_MAX_LETTERS = 40;

// Reads the set at `path` with the level tool's own check, generously: a
// set is the same set whatever line ends, trailing blanks and byte-order
// mark it travelled with (world/level_check). A file that cannot be read,
// is larger than any set, or whose lines do not follow the layout (a code
// no level may hold, more levels than the layout can count included) is
// refused: `problems` then holds the check's lines, file, line, column,
// level and byte, put in `words`, and `levels` is left empty. The problems
// of the levels themselves (nothing to collect, a piece walled in) do not
// refuse a set: they are the editor's to show and the player's to mend.
bool read_level_set(const std::string& path, std::vector<LevelGrid>& levels, std::vector<std::string>& problems,
                    Wording words = translatable);

// How many levels the set at `path` holds, read as above; 0 for a file
// that is no set.
int set_level_count(const std::string& path);

// The whole set, in the bytes the level tool's pack makes, written beside
// the old file and renamed over it. False when it could not be put in place
// (the old file, if any, is then as it was).
bool write_level_set(const std::string& path, const std::vector<LevelGrid>& levels);

// Characters no file name can hold on the desktops the sets travel to (a
// slash, a backslash, : * ? " < > |, a control character, bytes that are no
// UTF-8) each become '-'.
std::string name_characters(const std::string& text);
// The letters of a UTF-8 text, and the text without its last one.
std::size_t letters_in(const std::string& name);
void drop_last_letter(std::string& text);

// A name for a file of its own: its characters as above, blanks and dots at
// either end gone (a leading dot would hide the file), cut to
// SET_NAME_MAX_LETTERS, and a name Windows keeps for a device (CON, nul.x,
// COM1, ...) followed by a dash (CON-, nul-.x). Empty when nothing is left.
std::string mended_set_name(const std::string& wanted);

// The name of the set a file holds: its file name without the suffix,
// mended.
std::string set_name_of(const std::string& path);

// Where the player's own set of that name lies, and where its saved game
// does.
std::string level_set_path(const std::string& name);
std::string set_progress_path(const std::string& name);

// The names of the player's sets, in order: every regular file of the
// folder with the suffix whose name needs no mending.
std::vector<std::string> level_set_names();

// Makes the folder of the player's sets when it is not there yet.
bool make_level_sets_dir();
