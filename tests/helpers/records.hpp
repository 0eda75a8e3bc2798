#pragma once

// Records as the title's credit line gets them: the length, the classic
// time, the level reached and the won game's time left, each set on one
// day, or missing where negative.

#include "world/records_file.hpp"

namespace snake {

inline Records records_of(int length, int seconds, int level_reached, int won)
{
    Records records;
    const int values[] = {length, seconds, level_reached, won};
    for (int kind = 0; kind < RECORD_KINDS; ++kind)
        if (values[kind] >= 0)
            records.kinds[kind] = {1, values[kind], "2026-12-16"};
    return records;
}

}  // namespace snake
