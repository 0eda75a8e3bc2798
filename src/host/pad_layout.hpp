#pragma once

#include <allegro5/allegro.h>

#include <bitset>

#include "host/pad_mapping.hpp"

// Which of a pad's buttons is which kernel code (the mapping speaks in
// codes: south, east, Start, ...), and which of its sticks are the left
// stick and the d-pad, as the machine's joystick driver lays the pad out.
// Allegro's Linux driver numbers a pad's buttons in the order of their
// kernel codes without saying which is which, so the game asks the device
// itself; that driver also leaves out a d-pad sent as four buttons
// (BTN_DPAD_UP to BTN_DPAD_RIGHT) instead of a hat, so for such a pad the
// game keeps the device open and asks it at every poll which of the four
// are down. Its Windows drivers lay out every pad they know (XInput's, and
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
    // The pad's own device, held open for a d-pad sent as buttons; -1 when
    // there is none to ask.
    int dpad_buttons;
};

// The layout of a pad newly taken on. Two pads of one model answer alike,
// so a device already held open for another pad's d-pad (one of `taken`)
// is passed over.
PadLayout pad_layout(ALLEGRO_JOYSTICK* joystick, const PadLayout* taken, int taken_count);
// Adds those of the d-pad's four buttons that are down to `buttons`. A
// device that cannot answer (a pad pulled out) holds none of them.
void hold_dpad_buttons(const PadLayout& pad, std::bitset<KEY_CNT>& buttons);
// Lets go of what the layout holds open.
void release_pad_layout(PadLayout& pad);

// The sticks of a joystick whose axes come in the order of the kernel's
// codes: the first stick, if analogue, is the left stick (ABS_X, ABS_Y);
// the first digital one, the d-pad's hat.
void find_sticks_in_order(ALLEGRO_JOYSTICK* joystick, PadLayout& pad);
