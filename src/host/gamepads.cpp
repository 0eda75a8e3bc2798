#include "host/gamepads.hpp"

#include "host/pad_buttons.hpp"

// A pad as the driver lays it out: which of its sticks are the left stick
// and the d-pad's hat (-1: none), and what its own device adds (which of
// its buttons is which kernel code, a d-pad sent as buttons).
struct Gamepad {
    ALLEGRO_JOYSTICK* joystick;
    PadDevice device;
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
static Gamepad layout_of(ALLEGRO_JOYSTICK* joystick, const int* held, int held_count)
{
    Gamepad pad = {joystick, open_pad_device(al_get_joystick_name(joystick), al_get_joystick_num_buttons(joystick),
                                             held, held_count),
                   -1, -1};
    const int sticks = al_get_joystick_num_sticks(joystick);
    if (sticks > 0 && is_stick_of(joystick, 0, ALLEGRO_JOYFLAG_ANALOGUE))
        pad.left_stick = 0;
    for (int stick = 0; stick < sticks && pad.dpad < 0; ++stick)
        if (is_stick_of(joystick, stick, ALLEGRO_JOYFLAG_DIGITAL))
            pad.dpad = stick;
    return pad;
}

// Every pad is taken on afresh, so a device held open for a pad that has
// gone is closed with the rest.
static void take_on_gamepads()
{
    for (int i = 0; i < gamepad_count; ++i)
        close_pad_device(gamepads[i].device);
    gamepad_count = 0;
    int held[MAX_GAMEPADS];
    int held_count = 0;
    const int connected = al_get_num_joysticks();
    for (int i = 0; i < connected && gamepad_count < MAX_GAMEPADS; ++i)
        if (ALLEGRO_JOYSTICK* joystick = al_get_joystick(i)) {
            const Gamepad pad = layout_of(joystick, held, held_count);
            if (pad.device.dpad_buttons >= 0)
                held[held_count++] = pad.device.dpad_buttons;
            gamepads[gamepad_count++] = pad;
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

static PadState state_of(const Gamepad& pad)
{
    ALLEGRO_JOYSTICK_STATE polled;
    al_get_joystick_state(pad.joystick, &polled);
    PadState state;
    for (int button = 0; button < pad.device.code_count; ++button)
        if (polled.button[button])
            state.buttons.set(pad.device.codes[button]);
    hold_dpad_buttons(pad.device, state.buttons);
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
