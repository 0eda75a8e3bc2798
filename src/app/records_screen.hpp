#pragma once

#include <string>
#include <vector>

#include "world/records_file.hpp"

// The records screen, reached from the title with F5 (and the pad's right
// shoulder): the classic's records of every category that has one, then
// the labyrinth's, of the game's own levels and of each of the player's
// sets that has one, each record with the date it was set. Up and down
// scroll a list longer than the screen; Esc (the pad's Select) goes back to
// the title. Returns at once when the session ends.
void run_records_screen(const Records& records);

// A line of the list: a heading, or a row naming what the records are of
// and the two records (empty where one is not set), each with its date.
struct RecordsRow {
    bool heading = false;
    std::string label;
    std::string records[2];
    std::string dates[2];
};

std::vector<RecordsRow> records_rows(const Records& records);
