#pragma once

#include "world/play_scene.hpp"

// What a picture of play draws on the board, from the scene its step wrote
// down: the classic food, the body, the head, the segment to come and the
// outcome's banner.
void draw_classic_food(const PlayScene& scene);
void draw_body(const PlayScene& scene);
void draw_head(const PlayScene& scene);
void draw_pending_segment(const PlayScene& scene);
void draw_outcome_banner(const PlayScene& scene);
