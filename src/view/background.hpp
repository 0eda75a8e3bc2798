#pragma once

#include "world/board.hpp"

// Everything on the play screen that does not change during a play, drawn
// once into screen_background, the labyrinth's walls as `board` has them;
// a classic game of `snakes` (2 or more) has the side column of its
// scoreboard.
void compose_play_background(int level_count, const BoardCells& board, int snakes = 0);
// How many compositions were made so far: each is a picture of its own.
long background_compositions();

// A panel of the side column, in the labyrinth's place and style.
struct Panel {
    int top;
    int height;
};

// For the level editor: the same picture with the labyrinth's logo, these
// panels and the board's backdrop; no texts and no walls, and the board is
// left as it is. Drawn into screen_background as a composition is.
void compose_board_screen(const Panel* panels, int panel_count);

// The walls of a board, each where its cell lies.
void draw_walls(const BoardCells& board);
