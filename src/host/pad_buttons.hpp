#pragma once

// Allegro's Linux driver numbers a pad's buttons in the order of their
// kernel codes, but does not say which code a number stands for; the
// mapping speaks in codes (south, east, Start, ...), so the game asks the
// device itself.

// The most buttons the driver numbers on one pad.
constexpr int MAX_PAD_BUTTONS = 32;

// Fills `codes` with the kernel code of each of a pad's buttons, in the
// driver's order, from the first device the driver could have opened
// whose name and count of buttons are the pad's. Returns how many it
// found: `button_count`, or 0 when no such device can be read.
int pad_button_codes(const char* name, int button_count, int codes[MAX_PAD_BUTTONS]);
