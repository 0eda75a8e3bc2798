/*
 * Picks a pad's sticks by their flags, passing over those with fewer than two axes.
 */
#include "host/pad_layout.hpp"

static bool is_stick_of(ALLEGRO_JOYSTICK* joystick, int stick, int flag)
{
    return (al_get_joystick_stick_flags(joystick, stick) & flag) && al_get_joystick_num_axes(joystick, stick) >= 2;
}

void find_sticks_in_order(ALLEGRO_JOYSTICK* joystick, PadLayout& pad)
{
    const int sticks = al_get_joystick_num_sticks(joystick);
    if (sticks > 0 && is_stick_of(joystick, 0, ALLEGRO_JOYFLAG_ANALOGUE))
        pad.left_stick = 0;
    // A dpad already set keeps this loop from running, so the caller starts it at -1.
    for (int stick = 0; stick < sticks && pad.dpad < 0; ++stick)
        if (is_stick_of(joystick, stick, ALLEGRO_JOYFLAG_DIGITAL))
            pad.dpad = stick;
}
