#pragma once

#include <string>

// Today's date on the machine's own clock and time zone, YYYY-MM-DD: the
// date a record is set on, as the player's calendar shows it.
std::string local_date_today();
