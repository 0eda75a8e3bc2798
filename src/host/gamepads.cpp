#include "host/gamepads.hpp"

#include "host/pad_layout.hpp"

struct Gamepad {
    ALLEGRO_JOYSTICK* joystick;
    PadLayout layout;
};

// More pads than players will ever plug in; any beyond are not read.
constexpr int MAX_GAMEPADS = 16;

static Gamepad gamepads[MAX_GAMEPADS];
static int gamepad_count = 0;

static void take_on_gamepads()
{
    gamepad_count = 0;
    const int connected = al_get_num_joysticks();
    for (int i = 0; i < connected && gamepad_count < MAX_GAMEPADS; ++i)
        if (ALLEGRO_JOYSTICK* joystick = al_get_joystick(i))
            gamepads[gamepad_count++] = {joystick, pad_layout(joystick)};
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

static PadState state_of(const Gamepad& gamepad)
{
    ALLEGRO_JOYSTICK_STATE polled;
    al_get_joystick_state(gamepad.joystick, &polled);
    const PadLayout& pad = gamepad.layout;
    PadState state;
    for (int button = 0; button < pad.code_count; ++button)
        if (polled.button[button])
            state.buttons.set(pad.codes[button]);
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

void read_gamepads(HeldKeys& keys)
{
    for (int i = 0; i < gamepad_count; ++i)
        if (al_get_joystick_active(gamepads[i].joystick))
            hold_pad_keys(state_of(gamepads[i]), keys);
}

bool gamepad_connected()
{
    for (int i = 0; i < gamepad_count; ++i)
        if (al_get_joystick_active(gamepads[i].joystick))
            return true;
    return false;
}
