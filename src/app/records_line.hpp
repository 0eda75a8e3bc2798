#pragma once

#include <string>

#include "world/records_file.hpp"

// The title's first credit line: the records to beat, or, while there is
// none, the invitation to play. The classic's are those of the options
// chosen, the labyrinth's those of the levels F2 plays (the game's own for
// an empty set name).
std::string records_credit_line(const Records& records, const ClassicOptions& options = ClassicOptions{},
                                const std::string& set_name = "");

// One record as the title and the records screen name it: "wąż 23",
// "czas 02:15", "poziom 7", "wygrana z zapasem 01:05". A count above 999
// shows as 999+, a time of 100 minutes or more as 99:59+.
std::string classic_record_text(ClassicRecordKind kind, int value);
std::string labyrinth_record_text(LabyrinthRecordKind kind, int value);
