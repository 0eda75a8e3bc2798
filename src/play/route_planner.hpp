#pragma once

// A planner for the labyrinth: a route of moves that collects everything
// on a board, worked out on cells rather than frames. The recorder plays
// the route through the real frame loop, which is the proof; the planner
// only has to be right often enough to find one.

#include <vector>

#include "world/board.hpp"

// Indices into ARROW_KEYS (left, right, up, down); d ^ 1 is straight back.
using Route = std::vector<int>;

// The shortest route the search finds from the start cell over the board
// as composed (walls, items and food), or an empty one when it finds none.
// A board crowded with food can keep it busy for minutes: with
// `seconds_allowed` above 0 it gives up once that much time has passed,
// says so in `gave_up` and returns the best route found by then, if any.
Route plan_route(const int (&board)[BOARD_COLS][BOARD_ROWS], double seconds_allowed = 0.0,
                 bool* gave_up = nullptr);
