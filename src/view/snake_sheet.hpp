#pragma once

#include "view/sprites.hpp"
#include "world/line_up.hpp"

// Where each snake of a game of several lies on its own sheet
// (media/weze.png): a row per snake in the order of the game, its body
// segment in the first tile and its heads after it, by heading, as the one
// player's heads lie on the sprite sheet. The tiles start a pixel in from
// the sheet's corner: the classic body is cut a pixel up and left of its
// tile, and that cut stays on the sheet.
struct SnakeSheetLayout {
    int left;
    int top;
    int tile;
    int body_tile;
    int first_head_tile;
    int headings;
};

constexpr SnakeSheetLayout SNAKE_SHEET = {1, 1, 40, 0, 1, 7};

constexpr int SNAKE_SHEET_MIN_WIDTH =
    SNAKE_SHEET.left + SNAKE_SHEET.tile * (SNAKE_SHEET.first_head_tile + SNAKE_SHEET.headings);
constexpr int SNAKE_SHEET_MIN_HEIGHT = SNAKE_SHEET.top + SNAKE_SHEET.tile * MOST_SNAKES;

// At the cell size, as the one player's body and head are cut.
SpriteRect snake_body_rect(int snake);
SpriteRect snake_head_rect(int snake, int heading);
