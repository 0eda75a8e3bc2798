#include "view/snake_picture.hpp"

#include "view/assets.hpp"
#include "view/banner.hpp"
#include "view/clip.hpp"
#include "view/round_banner.hpp"
#include "view/sprites.hpp"
#include "view/victory_banner.hpp"
#include "world/play_state.hpp"

// While an outcome is shown the head grows around a point this far right of
// and below its corner, in both variants (not cell_size / 2: the picture
// was drawn for the 40-pixel cell).
constexpr int GROWN_HEAD_CENTRE = 19;

void draw_classic_food(const PlayScene& scene)
{
    for (int i = 0; i < scene.food_shown; ++i)
        draw_sprite_scaled(sprite_rect(SPR_FOOD), cell_left(scene.food_cols[i]), cell_top(scene.food_rows[i]),
                           cell_size, cell_size);
}

// Where the edges are open, the snake is drawn only within the board: a
// part that lies past its far edge is drawn again at the near one.
struct BoardClip {
    bool on;
    ClipRect before;

    explicit BoardClip(bool open) : on(open), before{}
    {
        if (on)
            before = narrow_clip(board_x, board_y, BOARD_COLS * cell_size, BOARD_ROWS * cell_size);
    }
    ~BoardClip()
    {
        if (on)
            restore_clip(before);
    }
    BoardClip(const BoardClip&) = delete;
    BoardClip& operator=(const BoardClip&) = delete;
};

static void draw_on_board(ALLEGRO_BITMAP* sheet, const SpriteRect& picture, int x, int y, int size, bool open)
{
    draw_sheet_scaled(sheet, picture, x, y, size, size);
    if (!open)
        return;
    const int width = BOARD_COLS * cell_size;
    const int height = BOARD_ROWS * cell_size;
    const bool past_right = x + size > board_x + width;
    const bool past_bottom = y + size > board_y + height;
    if (past_right)
        draw_sheet_scaled(sheet, picture, x - width, y, size, size);
    if (past_bottom)
        draw_sheet_scaled(sheet, picture, x, y - height, size, size);
    if (past_right && past_bottom)
        draw_sheet_scaled(sheet, picture, x - width, y - height, size, size);
}

static void draw_snake_body(const SnakeScene& snake, const SnakePictures& pictures, bool open)
{
    if (snake.body_length < 1)
        return;
    const BoardClip clip(open);
    // Each segment once, later ones over earlier ones; at a corner two
    // neighbours overlap in the middle of the move. Held, the whole body
    // reaches the display as one batch, still in this order.
    al_hold_bitmap_drawing(true);
    for (int m = 0; m < snake.body_length; ++m)
        draw_on_board(pictures.sheet, pictures.segment, snake.body_x[m], snake.body_y[m], cell_size, open);
    al_hold_bitmap_drawing(false);
}

static void draw_snake_head(const SnakeScene& snake, const SnakePictures& pictures, bool open)
{
    const BoardClip clip(open);
    const int grown = snake.head_grown;
    if (grown == 0) {
        draw_on_board(pictures.sheet, pictures.head, snake.head_x, snake.head_y, cell_size, open);
        return;
    }
    const int corner = GROWN_HEAD_CENTRE - grown / 2;
    draw_on_board(pictures.sheet, pictures.head, snake.head_x + corner, snake.head_y + corner, grown, open);
}

static void draw_snake_pending(const SnakeScene& snake, const SnakePictures& pictures)
{
    for (int i = 0; i < snake.pending_segments; ++i)
        draw_sheet_scaled(pictures.sheet, pictures.segment, snake.pending_x, snake.pending_y, cell_size, cell_size);
}

static SnakePictures one_player_pictures(const PlayScene& scene)
{
    return {sprites, sprite_rect(SPR_BODY), sprite_rect(SPR_HEAD, scene.head_heading)};
}

void draw_body(const PlayScene& scene) { draw_snake_body(scene, one_player_pictures(scene), scene.edges_open == 1); }

void draw_head(const PlayScene& scene) { draw_snake_head(scene, one_player_pictures(scene), scene.edges_open == 1); }

void draw_pending_segment(const PlayScene& scene) { draw_snake_pending(scene, one_player_pictures(scene)); }

void draw_snake(const SnakeScene& snake, const SnakePictures& pictures, bool edges_open)
{
    draw_snake_body(snake, pictures, edges_open);
    draw_snake_head(snake, pictures, edges_open);
    draw_snake_pending(snake, pictures);
}

void draw_outcome_banner(const PlayScene& scene)
{
    if (scene.banner == OUTCOME_NONE)
        return;
    if (scene.banner == OUTCOME_WON) {
        draw_victory_banner(scene.banner_size, scene.banner_lives, scene.banner_seconds);
        return;
    }
    if (scene.banner == OUTCOME_ROUND_OVER) {
        draw_round_banner(scene.banner_size, scene.round_winner, scene.players);
        return;
    }
    draw_growing_banner(scene.banner, scene.banner_size);
}
