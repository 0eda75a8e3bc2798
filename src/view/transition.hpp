#pragma once

// Between two labyrinth attempts the board fills with wall tiles, row by
// row from the top-left cell: the first `tiles` of them.
void draw_board_fill(int tiles);
