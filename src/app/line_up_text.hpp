#pragma once

#include <string>

#include "world/line_up.hpp"

// Who plays in the player's words, as the title and the settings name it:
// "2 graczy", "1 komputer", "normalny", and together "2 graczy · 1 komputer
// (normalny)", the skill named only beside a computer snake.
std::string players_text(int players);
std::string computers_text(int computers);
std::string skill_text(int skill);
std::string line_up_text(const LineUp& line_up);
