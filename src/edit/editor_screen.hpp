#pragma once

#include "edit/level_editor.hpp"

// The editor's picture: the labyrinth's play picture and board, the level
// on it as play shows it, the start cell marked, the cursor, and the side
// panel in the style of the play screen's.

// The parts that stay: the picture, the logo, the panels' frames, the
// board's backdrop (into screen_background).
void compose_editor_screen();
// A whole picture of the editor, into the screen.
void draw_editor(const LevelEditor& editor);

// Where the board takes the mouse: the cell at a picture pixel, false off
// the board. Where a kind's icon lies in the panel, -1 for none there.
bool board_cell_at(int x, int y, int& col, int& row);
int kind_at(int x, int y);
