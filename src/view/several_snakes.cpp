#include "view/several_snakes.hpp"

#include "view/assets.hpp"
#include "view/snake_picture.hpp"
#include "view/snake_sheet.hpp"

// In the order of the game, the order their rules step them in: where two
// meet, the later one lies on top.
void draw_several_snakes(const PlayScene& scene)
{
    for (int i = 0; i < scene.snakes && i < MOST_SNAKES; ++i) {
        const SnakeScene& snake = scene_of(scene, i);
        if (snake.gone)
            continue;
        const SnakePictures pictures = {snake_sprites, snake_body_rect(i), snake_head_rect(i, snake.head_heading)};
        draw_snake(snake, pictures, scene.edges_open == 1);
    }
}
