#pragma once

#include "world/board.hpp"

// The composed background with the board's items and food already on it.
// A full labyrinth board is some three hundred sprites blended over the
// picture, as many pixels again as the background itself; while nobody
// takes anything, the frame can start from this picture instead and skip
// them, and the screen shows exactly the same.

// The first step of a picture: the composed background, or the layer when
// it holds `board` as it is and the picture may use it (a labyrinth
// attempt set up before its step).
void draw_play_background(bool items_may_be_included, const BoardCells& board);
// For draw_items: whether this frame's background already showed every
// item and food of the board. Asked once a frame; it answers no after that.
bool items_already_on_screen();
// Every item and food of `board` from the sheet, in one held batch.
void draw_board_items(const BoardCells& board);
// After the items were drawn one by one: the layer is made anew to match.
void keep_items_in_layer(const BoardCells& board);
// A new composition: the layer no longer matches the background.
void forget_item_layer();
// At shutdown.
void release_item_layer();
