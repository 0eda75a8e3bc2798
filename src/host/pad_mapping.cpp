#include "host/pad_mapping.hpp"

#include <cmath>

struct PadButtonKey {
    int button;
    int key;
};

// South confirms and takes the first choice, east the second, as on most
// pads' menus; west opens the settings. Select leaves at once, like Esc,
// so nothing else sits on it; Start pauses, as Start does in nearly every
// game. The left shoulder opens the level editor from the title, where
// nothing else reads F4, and the right shoulder the records, where nothing
// else reads F5. The triggers and the guide button are left alone: a thumb
// resting on them changes nothing.
constexpr PadButtonKey PAD_BUTTON_KEYS[] = {
    {BTN_SOUTH, ALLEGRO_KEY_ENTER}, {BTN_SOUTH, ALLEGRO_KEY_F1},    {BTN_EAST, ALLEGRO_KEY_F2},
    {BTN_WEST, ALLEGRO_KEY_F3},     {BTN_NORTH, ALLEGRO_KEY_R},     {BTN_START, ALLEGRO_KEY_SPACE},
    {BTN_SELECT, ALLEGRO_KEY_ESCAPE}, {BTN_TL, ALLEGRO_KEY_F4},
    {BTN_TR, ALLEGRO_KEY_F5},
};

// sin(22.5 degrees): a push within 22.5 degrees of an axis holds that
// axis's arrow alone; between two axes it holds both, as two arrows held
// at once on the keyboard.
constexpr float DIAGONAL_SHARE = 0.38268343f;

static void hold_direction_keys(float x, float y, const DirectionKeys& directions, HeldKeys& keys)
{
    const float reach = std::hypot(x, y);
    if (!(reach >= STICK_DEAD_ZONE))
        return;
    const float share = reach * DIAGONAL_SHARE;
    if (x <= -share)
        keys.set(directions.left);
    if (x >= share)
        keys.set(directions.right);
    if (y <= -share)
        keys.set(directions.up);
    if (y >= share)
        keys.set(directions.down);
}

// A d-pad sent as four buttons steers as the hat does: each button pushes
// its axis to the end, so two neighbours hold both arrows; two opposite
// ones, which a hat cannot send, cancel out.
static float dpad_button_axis(const PadState& pad, int towards_minus, int towards_plus)
{
    return static_cast<float>(pad.buttons.test(towards_plus)) - static_cast<float>(pad.buttons.test(towards_minus));
}

void hold_pad_keys(const PadState& pad, const DirectionKeys& directions, HeldKeys& keys)
{
    for (const PadButtonKey& pair : PAD_BUTTON_KEYS)
        if (pad.buttons.test(pair.button))
            keys.set(pair.key);
    hold_direction_keys(pad.stick_x, pad.stick_y, directions, keys);
    hold_direction_keys(pad.dpad_x, pad.dpad_y, directions, keys);
    hold_direction_keys(dpad_button_axis(pad, BTN_DPAD_LEFT, BTN_DPAD_RIGHT),
                        dpad_button_axis(pad, BTN_DPAD_UP, BTN_DPAD_DOWN), directions, keys);
}
