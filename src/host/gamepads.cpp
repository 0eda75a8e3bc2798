#include "host/gamepads.hpp"

#include "host/pad_layout.hpp"
#include "host/two_player_keys.hpp"

// More pads than players will ever plug in; any beyond are not read.
constexpr int MAX_GAMEPADS = 16;

// Each pad taken on and its layout, side by side.
static ALLEGRO_JOYSTICK* joysticks[MAX_GAMEPADS];
static PadLayout layouts[MAX_GAMEPADS];
static int gamepad_count = 0;

// Every pad is taken on afresh, so a device held open for a pad that has
// gone is let go with the rest.
static void take_on_gamepads()
{
    for (int i = 0; i < gamepad_count; ++i)
        release_pad_layout(layouts[i]);
    gamepad_count = 0;
    const int connected = al_get_num_joysticks();
    for (int i = 0; i < connected && gamepad_count < MAX_GAMEPADS; ++i)
        if (ALLEGRO_JOYSTICK* joystick = al_get_joystick(i)) {
            layouts[gamepad_count] = pad_layout(joystick, layouts, gamepad_count);
            joysticks[gamepad_count++] = joystick;
        }
}

void start_gamepads()
{
    if (al_install_joystick())
        take_on_gamepads();
}

// A pad pulled out is no longer listed, so whatever it held is let go.
void reconfigure_gamepads()
{
    al_reconfigure_joysticks();
    take_on_gamepads();
}

static PadState state_of(ALLEGRO_JOYSTICK* joystick, const PadLayout& pad)
{
    ALLEGRO_JOYSTICK_STATE polled;
    al_get_joystick_state(joystick, &polled);
    PadState state;
    for (int button = 0; button < pad.code_count; ++button)
        if (polled.button[button])
            state.buttons.set(pad.codes[button]);
    hold_dpad_buttons(pad, state.buttons);
    if (pad.left_stick >= 0) {
        state.stick_x = polled.stick[pad.left_stick].axis[0];
        state.stick_y = polled.stick[pad.left_stick].axis[1];
    }
    if (pad.dpad >= 0) {
        state.dpad_x = polled.stick[pad.dpad].axis[0];
        state.dpad_y = polled.stick[pad.dpad].axis[1];
    }
    return state;
}

// A pad's place among those connected decides whose directions it holds:
// a pad pulled out makes the next one the second.
void read_gamepads(HeldKeys& keys)
{
    int place = 0;
    for (int i = 0; i < gamepad_count; ++i)
        if (al_get_joystick_active(joysticks[i]))
            hold_pad_keys(state_of(joysticks[i], layouts[i]), pad_direction_keys(place++), keys);
}

bool gamepad_connected()
{
    for (int i = 0; i < gamepad_count; ++i)
        if (al_get_joystick_active(joysticks[i]))
            return true;
    return false;
}
