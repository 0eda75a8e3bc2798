#pragma once

// Whether a level can be cleared, as the level editor shows it and the
// level tool prints it: what the board itself forbids (a wall on the start
// cell, nothing to collect, a piece that no path reaches), and whether the
// route planner finds a clear within the level's countdown. A level the
// planner cannot clear may still be clearable by a player who knows a way;
// it is only not proven.

#include <string>
#include <vector>

#include "play/route_planner.hpp"
#include "world/level_grid.hpp"

// The rate the countdowns were made for.
constexpr int PROOF_FRAMES_PER_SECOND = 60;

struct LevelProof {
    std::vector<CellProblem> problems;
    int items = 0;
    int food = 0;
    int countdown_seconds = 0;
    // Set once the planner has looked at this board; the quick look above
    // is all there is before that.
    bool planned = false;
    Route route;  // empty when the planner found none
    long route_frames = 0;
    // The planner ran out of the time it was given: the route, if any, is
    // the best it had by then.
    bool planner_gave_up = false;
};

// The quick part: the board's own problems and its pieces, for level
// number `level_number` of its set (the countdown of its first try grows
// with it).
LevelProof look_at_level(const LevelGrid& grid, int level_number);
// The planner's part: a good part of a second on a large level, and on a
// board crowded with food minutes, unless it is given `seconds_allowed`.
void plan_level(LevelProof& proof, const LevelGrid& grid, double seconds_allowed = 0.0);

// How many frames the route takes from the first move to the clear: a move
// is a cell's width of frames, the last piece counts one frame after the
// move that reaches it when it is food, two when it is an item (picked up
// once the head rests).
long route_frames(const LevelGrid& grid, const Route& route);
long countdown_frames(const LevelProof& proof);
// The route's time in seconds as a clock shows it: a second begun counts
// whole.
long route_seconds(const LevelProof& proof);

// Planned, nothing the board forbids, and a route clear within the countdown.
bool level_proven(const LevelProof& proof);

// The route as the keys that play it: L, R, U and D.
std::string route_text(const Route& route);

// The planner's word on the same cells, kept from an earlier plan, taken
// as if the planner had just said it: a route only once it is seen to
// walk the board from the start, on it and off its walls, to every piece
// and to end on one. False, the proof left unplanned, for a route that
// does not.
bool take_kept_plan(LevelProof& proof, const LevelGrid& grid, const std::string& keys, bool gave_up);
