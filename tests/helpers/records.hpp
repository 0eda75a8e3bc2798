#pragma once

// Records as the title's credit line gets them, and what a file holds of
// the four records the game always kept: the classic's of its own options
// and the labyrinth's of its own levels.

#include <string>

#include "world/records_file.hpp"

namespace snake {

// The four in the file's order: the length, the classic time, the level
// reached and the won game's time left.
constexpr int STANDARD_RECORDS = 4;

inline Record& standard_record(Records& records, int which)
{
    return which < CLASSIC_RECORD_KINDS ? records.classic[0].kinds[which]
                                        : records.labyrinth.kinds[which - CLASSIC_RECORD_KINDS];
}

// Each set on one day, or missing where negative.
inline Records records_of(int length, int seconds, int level_reached, int won)
{
    Records records;
    const int values[STANDARD_RECORDS] = {length, seconds, level_reached, won};
    for (int which = 0; which < STANDARD_RECORDS; ++which)
        if (values[which] >= 0)
            standard_record(records, which) = {1, values[which], "2026-12-16"};
    return records;
}

// One word a record: "-" for none, else value@date.
inline std::string word_of(const Record& record)
{
    return record.set ? std::to_string(record.value) + "@" + record.date : "-";
}

inline std::string standard_summary(Records records)
{
    std::string words;
    for (int which = 0; which < STANDARD_RECORDS; ++which)
        words += (words.empty() ? "" : " ") + word_of(standard_record(records, which));
    return words;
}

}  // namespace snake
