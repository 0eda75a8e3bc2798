#pragma once

#include <allegro5/allegro.h>

// Which of a pad's buttons is which kernel code (the mapping speaks in
// codes: south, east, Start, ...), and which of its sticks are the left
// stick and the d-pad, as the machine's joystick driver lays the pad out.
// Allegro's Linux driver numbers a pad's buttons in the order of their
// kernel codes without saying which is which, so the game asks the device
// itself; its Windows drivers lay out every pad they know (XInput's, and
// DirectInput's whose layout they carry) as one standard gamepad.

// The most buttons the drivers number on one pad.
constexpr int MAX_PAD_BUTTONS = 32;

struct PadLayout {
    // The kernel code of each button the layout knows, in the driver's
    // order; buttons beyond `code_count` stand for nothing.
    int codes[MAX_PAD_BUTTONS];
    int code_count;
    // The driver's sticks; -1: the pad has none.
    int left_stick;
    int dpad;
};

PadLayout pad_layout(ALLEGRO_JOYSTICK* joystick);

// The sticks of a joystick whose axes come in the order of the kernel's
// codes: the first stick, if analogue, is the left stick (ABS_X, ABS_Y);
// the first digital one, the d-pad's hat.
void find_sticks_in_order(ALLEGRO_JOYSTICK* joystick, PadLayout& pad);
