/*
 * Formats seconds as minutes and seconds: 75 gives 01:15 and 6000 gives 100:00.
 */
#include "world/clock_text.hpp"

#include <cstdio>

constexpr long SECONDS_PER_MINUTE = 60;

std::string clock_text(long seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld", seconds / SECONDS_PER_MINUTE, seconds % SECONDS_PER_MINUTE);
    return text;
}
