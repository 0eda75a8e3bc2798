#include "world/local_date.hpp"

#include <ctime>

// A clock the C library cannot turn into a date (or one beyond the year
// 9999) still gives a date the records file can hold.
constexpr const char* DATE_OF_NO_CLOCK = "1970-01-01";

std::string local_date_today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char date[16];
    if (now == static_cast<std::time_t>(-1) || !localtime_r(&now, &local) ||
        std::strftime(date, sizeof date, "%Y-%m-%d", &local) != 10)
        return DATE_OF_NO_CLOCK;
    return date;
}
