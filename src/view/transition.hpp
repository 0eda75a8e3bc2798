#pragma once

// Between two labyrinth attempts: the board fills with wall tiles, one
// cell a flip.
void run_board_fill_transition();
