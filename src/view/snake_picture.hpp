#pragma once

#include <allegro5/allegro.h>

#include "view/sprites.hpp"
#include "world/play_scene.hpp"

// What a picture of play draws on the board, from the scene its step wrote
// down: the classic food, the body, the head, the segment to come and the
// outcome's banner.
void draw_classic_food(const PlayScene& scene);
// The one player's snake, from the sprite sheet.
void draw_body(const PlayScene& scene);
void draw_head(const PlayScene& scene);
void draw_pending_segment(const PlayScene& scene);

// The pictures a snake is drawn from: the one player's on the sprite sheet,
// or a snake's of several on theirs.
struct SnakePictures {
    ALLEGRO_BITMAP* sheet;
    SpriteRect segment;
    SpriteRect head;
};

// Any snake: its body, its head and its segment to come, in that order.
void draw_snake(const SnakeScene& snake, const SnakePictures& pictures, bool edges_open);
void draw_outcome_banner(const PlayScene& scene);
