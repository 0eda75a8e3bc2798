#pragma once

#include <linux/input-event-codes.h>

#include <bitset>

// Allegro's Linux driver numbers a pad's buttons in the order of their
// kernel codes, but does not say which code a number stands for; the
// mapping speaks in codes (south, east, Start, ...), so the game asks the
// device itself. The driver also leaves out a d-pad sent as four buttons
// (BTN_DPAD_UP to BTN_DPAD_RIGHT) instead of a hat, so for such a pad the
// game keeps the device open and asks it at every poll which of the four
// are down.

// The most buttons the driver numbers on one pad.
constexpr int MAX_PAD_BUTTONS = 32;

// What the game learns from a pad's own device.
struct PadDevice {
    // The kernel code of each of the pad's buttons, in the driver's order;
    // none when no device of the pad's can be read.
    int codes[MAX_PAD_BUTTONS];
    int code_count;
    // The device, held open for its d-pad's buttons; -1 when it sends its
    // d-pad as a hat or not at all.
    int dpad_buttons;
};

// The first device the driver could have opened whose name and count of
// buttons are the pad's. Two pads of one model answer alike, so a device
// already held open for another pad's d-pad (one of `held`) is passed over.
PadDevice open_pad_device(const char* name, int button_count, const int* held, int held_count);
// Adds those of the d-pad's four buttons that are down to `buttons`. A
// device that cannot answer (a pad pulled out) holds none of them.
void hold_dpad_buttons(const PadDevice& pad, std::bitset<KEY_CNT>& buttons);
void close_pad_device(PadDevice& pad);
