#pragma once

#include <string>

// A time as the game's clock shows it: minutes and seconds, two digits each
// (more minutes where there are more).
std::string clock_text(long seconds);
