#pragma once

// The banner of a round of several snakes over: the sheet has no picture
// for it (it names a snake), so it is a plate of the side column's panels,
// framed in the winner's colour, growing out of the board as every outcome
// banner grows and showing its words as far as it has grown: who won the
// round, or a draw, and the key to the next.

// The frame it has grown for, 1 to BANNER_GROWTH_FRAMES (held there); the
// winning snake, or -1 for none.
void draw_round_banner(int frames, int winner, int players);
