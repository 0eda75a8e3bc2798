#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "world/classic_options.hpp"

// The records to beat, in a text file a player can read and edit:
//
//   # Rekordy GLIDORY: nazwa, wynik, data ustanowienia (RRRR-MM-DD).
//   klasyczny-waz 23 2026-12-16
//   klasyczny-czas 135 2026-12-16
//   klasyczny-waz-tempo3-otwarte-jedzenie5 41 2027-01-02
//   labirynt-poziom 7 2026-12-15
//   labirynt-wygrana 65 2026-12-15
//   zestaw-poziom 4 2027-01-03 Zamki nad wodą
//
// One record a line: its name, its value as a decimal count (the times in
// seconds), and the local date it was set; a record of a player's level set
// ends with the set's name. Lines starting with '#' are comments. A record
// not yet set has no line. The classic keeps its two records for each
// combination of its options, the game's own options under the names the
// file always had; the labyrinth keeps its two for the game's own levels
// and for each of the player's sets.

// A file of the player's folder (world/player_files).
constexpr const char* RECORDS_FILE_NAME = "rekordy.txt";

enum ClassicRecordKind : int {
    RECORD_SNAKE_LENGTH = 0,     // the length when a play crashed
    RECORD_CLASSIC_SECONDS = 1,  // the clock when a play crashed
    CLASSIC_RECORD_KINDS = 2,
};

enum LabyrinthRecordKind : int {
    RECORD_LEVEL = 0,             // the highest level started
    RECORD_WON_SECONDS_LEFT = 1,  // the clock when the last level was cleared
    LABYRINTH_RECORD_KINDS = 2,
};

struct Record {
    int set = 0;
    int value = 0;
    std::string date;
};

struct ClassicRecords {
    Record kinds[CLASSIC_RECORD_KINDS];
};

struct LabyrinthRecords {
    Record kinds[LABYRINTH_RECORD_KINDS];
};

struct SetRecords {
    std::string set_name;
    LabyrinthRecords records;
};

// The records of this many of the player's sets are kept, the first the
// file names; a set beyond them keeps none.
constexpr std::size_t MOST_SETS_WITH_RECORDS = 64;

struct Records {
    // By category (world/classic_options).
    ClassicRecords classic[CLASSIC_CATEGORIES];
    // The game's own levels.
    LabyrinthRecords labyrinth;
    // The player's sets, each once, in the order the file names them.
    std::vector<SetRecords> sets;
    // Well-formed lines of records this version does not know (a later
    // version's), written back as they came.
    std::vector<std::string> other_lines;
};

// The labyrinth's records of the levels named: the game's own for an empty
// name, else the set's, made when it has none yet (none when the records
// of as many sets as are kept are there already).
LabyrinthRecords* labyrinth_records(Records& records, const std::string& set_name);
// None for a set without records.
const LabyrinthRecords* labyrinth_records(const Records& records, const std::string& set_name);

// Whether `text` is a calendar date written YYYY-MM-DD.
bool is_iso_date(const std::string& text);

// Everything `text` holds that reads as a record; `records` starts empty.
// A line that is damaged, a negative or overflowing value, a date that is
// not a date: that record is not set. A byte-order mark before the first
// line is no part of it.
void read_records_text(std::string text, Records& records);
std::string records_text(const Records& records);

// A file that is missing, not a regular file or larger than any the game
// writes holds no records.
void load_records_from(const char* path, Records& records);
// Written whole or not at all. Returns whether the new file is in place.
bool save_records_to(const char* path, const Records& records);
