#pragma once

#include "world/play_scene.hpp"

// The side column of a game of several snakes, in the panels its background
// composes: the round's number, and for every snake its head, its name in
// its colour, its length and the rounds it has won, dimmed once it no
// longer moves.
void draw_scoreboard(const PlayScene& scene);

// Where the scoreboard lies, for the panels drawn round it.
constexpr int ROUND_PANEL_TOP = 180;
constexpr int ROUND_PANEL_HEIGHT = 40;
constexpr int SCOREBOARD_TOP = 345;
constexpr int SCOREBOARD_HEIGHT = 300;
