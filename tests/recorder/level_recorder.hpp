#pragma once

#include <string>

// Records a labyrinth level from its start to its clear: the route planner
// finds a way that collects everything, and the real frame loop is driven
// along it. Writes `path`, prints the route and how much of the countdown
// it used; false, with the reason on standard error, when no replay that
// clears the level came of it.
bool record_level(int level_number, int level_count, const std::string& path);
