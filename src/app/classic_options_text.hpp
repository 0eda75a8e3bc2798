#pragma once

#include <string>

#include "world/classic_options.hpp"

// The classic's options in the player's words, as the title, the settings
// and the records screen name them: "tempo ×3", "krawędzie otwarte",
// "jedzenie: 5", and the three together.
std::string speed_text(int speed);
std::string edges_text(int edges);
std::string food_text(int food);
std::string classic_options_text(const ClassicOptions& options);
