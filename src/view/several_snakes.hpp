#pragma once

#include "world/play_scene.hpp"

// A game of several snakes on the board: each one that has not left it,
// from its row of the snakes' sheet.
void draw_several_snakes(const PlayScene& scene);

// Snake 0 is the scene's own, the others its rivals.
inline const SnakeScene& snake_scene(const PlayScene& scene, int snake)
{
    return snake == 0 ? scene : scene.rivals[snake - 1];
}
