#pragma once

#include <string>
#include <vector>

// The records to beat, in a text file a player can read and edit:
//
//   # Rekordy GLIDORY: nazwa, wynik, data ustanowienia (RRRR-MM-DD).
//   klasyczny-waz 23 2026-12-16
//   klasyczny-czas 135 2026-12-16
//   labirynt-poziom 7 2026-12-15
//   labirynt-wygrana 65 2026-12-15
//
// One record a line: its name, its value as a decimal count (the times in
// seconds), and the local date it was set. Lines starting with '#' are
// comments. A record not yet set has no line.

// A file of the player's folder (world/player_files).
constexpr const char* RECORDS_FILE_NAME = "rekordy.txt";

enum RecordKind {
    RECORD_SNAKE_LENGTH = 0,     // classic: the length when a play crashed
    RECORD_CLASSIC_SECONDS = 1,  // classic: the clock when a play crashed
    RECORD_LEVEL = 2,            // labyrinth: the highest level started
    RECORD_WON_SECONDS_LEFT = 3, // labyrinth: the clock when the last level was cleared
    RECORD_KINDS = 4
};

struct Record {
    int set = 0;
    int value = 0;
    std::string date;
};

struct Records {
    Record kinds[RECORD_KINDS];
    // Well-formed lines of records this version does not know (a later
    // version's), written back as they came.
    std::vector<std::string> other_lines;
};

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
