// The standard gamepad (its type, its buttons and sticks) is still among
// Allegro's unstable API in 5.2.11; the library is linked statically, so
// the game always runs on the version it was built against.
#define ALLEGRO_UNSTABLE
#include "host/pad_layout.hpp"

#include <linux/input-event-codes.h>

// Allegro's standard gamepad: its buttons in ALLEGRO_GAMEPAD_BUTTON order,
// named by where they sit as the kernel names them (XInput's A is south,
// B east, X west, Y north).
constexpr int GAMEPAD_BUTTON_CODES[] = {
    BTN_SOUTH, BTN_EAST,   BTN_WEST, BTN_NORTH,  BTN_TL,     BTN_TR,
    BTN_SELECT, BTN_START, BTN_MODE, BTN_THUMBL, BTN_THUMBR,
};
constexpr int GAMEPAD_BUTTON_COUNT = sizeof GAMEPAD_BUTTON_CODES / sizeof GAMEPAD_BUTTON_CODES[0];
static_assert(GAMEPAD_BUTTON_COUNT == ALLEGRO_GAMEPAD_BUTTON_RIGHT_THUMB + 1);

// A pad the drivers know is a standard gamepad: the d-pad is its first
// stick, the left stick its second. Any other joystick (DirectInput's,
// without a layout) has no button the game can name; its first stick, if
// analogue, steers, and so does its first hat.
PadLayout pad_layout(ALLEGRO_JOYSTICK* joystick, const PadLayout*, int)
{
    PadLayout pad = {{}, 0, -1, -1, -1};
    if (al_get_joystick_type(joystick) == ALLEGRO_JOYSTICK_TYPE_GAMEPAD) {
        for (int button = 0; button < GAMEPAD_BUTTON_COUNT; ++button)
            pad.codes[button] = GAMEPAD_BUTTON_CODES[button];
        pad.code_count = GAMEPAD_BUTTON_COUNT;
        pad.dpad = ALLEGRO_GAMEPAD_STICK_DPAD;
        pad.left_stick = ALLEGRO_GAMEPAD_STICK_LEFT_THUMB;
        return pad;
    }
    find_sticks_in_order(joystick, pad);
    return pad;
}

// Windows' drivers give the d-pad as a stick of its own, whatever the pad
// sends: nothing is held open.
void hold_dpad_buttons(const PadLayout&, std::bitset<KEY_CNT>&) {}

void release_pad_layout(PadLayout&) {}
