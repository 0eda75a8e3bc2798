#pragma once

#include "world/play_scene.hpp"

// A game of several snakes on the board: each one that has not left it,
// from its row of the snakes' sheet.
void draw_several_snakes(const PlayScene& scene);

