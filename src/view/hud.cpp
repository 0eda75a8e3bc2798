#include "view/hud.hpp"

#include <allegro5/allegro_font.h>

#include "view/assets.hpp"
#include "view/sprites.hpp"
#include "world/board.hpp"

void draw_clock(const int*, int) {}

// The item and food counts sit between the two icons of their panel row.
constexpr int COUNT_X = 85;
constexpr int ITEM_COUNT_Y = 255;
constexpr int FOOD_COUNT_Y = 292;

void draw_items(int& total)
{
    int items = 0;
    int food = 0;
    for (int row = 0; row < BOARD_ROWS; ++row) {
        for (int col = 0; col < BOARD_COLS; ++col) {
            const int code = Board[col][row];
            if (code != CELL_FOOD && code != CELL_ITEM)
                continue;
            SpriteRect picture = sprite_rect(code == CELL_FOOD ? SPR_FOOD : SPR_ITEM);
            picture.width = picture.height = cell_size;
            draw_sprite(picture, cell_left(col), cell_top(row));
            ++(code == CELL_FOOD ? food : items);
        }
    }
    const ALLEGRO_COLOR light = al_map_rgb(222, 222, 222);
    al_draw_textf(font_medium, light, COUNT_X, ITEM_COUNT_Y, ALLEGRO_ALIGN_CENTRE, "%d", items);
    al_draw_textf(font_medium, light, COUNT_X, FOOD_COUNT_Y, ALLEGRO_ALIGN_CENTRE, "%d", food);
    total = items + food;
}

void draw_lives_row(int) {}
void draw_level_caption(int) {}
void draw_length_counter(int) {}
void draw_life_effects(int, int, int) {}
