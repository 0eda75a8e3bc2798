#include "host/gamepads.hpp"

#include "host/pad_buttons.hpp"

// A pad as the driver lays it out: which of its buttons is which kernel
// code, and which of its sticks are the left stick and the d-pad (-1: none).
struct Gamepad {
    ALLEGRO_JOYSTICK* joystick;
    int codes[MAX_PAD_BUTTONS];
    int code_count;
    int left_stick;
    int dpad;
};

// More pads than players will ever plug in; any beyond are not read.
constexpr int MAX_GAMEPADS = 16;

static Gamepad gamepads[MAX_GAMEPADS];
static int gamepad_count = 0;

static bool is_stick_of(ALLEGRO_JOYSTICK* joystick, int stick, int flag)
{
    return (al_get_joystick_stick_flags(joystick, stick) & flag) && al_get_joystick_num_axes(joystick, stick) >= 2;
}

// The driver pairs a pad's axes into sticks in the order of their kernel
// codes, so the left stick (ABS_X, ABS_Y) comes first, and it marks the
// d-pad's hat as the digital one.
static Gamepad layout_of(ALLEGRO_JOYSTICK* joystick)
{
    Gamepad pad = {joystick, {}, 0, -1, -1};
    pad.code_count =
        pad_button_codes(al_get_joystick_name(joystick), al_get_joystick_num_buttons(joystick), pad.codes);
    const int sticks = al_get_joystick_num_sticks(joystick);
    if (sticks > 0 && is_stick_of(joystick, 0, ALLEGRO_JOYFLAG_ANALOGUE))
        pad.left_stick = 0;
    for (int stick = 0; stick < sticks && pad.dpad < 0; ++stick)
        if (is_stick_of(joystick, stick, ALLEGRO_JOYFLAG_DIGITAL))
            pad.dpad = stick;
    return pad;
}

static void take_on_gamepads()
{
    gamepad_count = 0;
    const int connected = al_get_num_joysticks();
    for (int i = 0; i < connected && gamepad_count < MAX_GAMEPADS; ++i)
        if (ALLEGRO_JOYSTICK* joystick = al_get_joystick(i))
            gamepads[gamepad_count++] = layout_of(joystick);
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

static PadState state_of(const Gamepad& pad)
{
    ALLEGRO_JOYSTICK_STATE polled;
    al_get_joystick_state(pad.joystick, &polled);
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
