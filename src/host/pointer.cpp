#include "host/pointer.hpp"

#include "host/display.hpp"
#include "host/picture_presenter.hpp"
#include "host/window_events.hpp"

void start_pointer() { al_install_mouse(); }

// The picture lies centred in the window at the largest size that keeps
// its proportions; a point of the window maps back through that frame.
void window_to_picture(int width, int height, int& x, int& y)
{
    const PictureFrame frame = picture_frame(width, height);
    if (frame.width <= 0 || frame.height <= 0) {
        x = y = -1;
        return;
    }
    // Floor division, so the column left of the picture is -1, not 0.
    const auto picture_pixel = [](int at, int origin, int shown, int size) {
        const long long scaled = static_cast<long long>(at - origin) * size;
        return static_cast<int>(scaled >= 0 ? scaled / shown : (scaled - shown + 1) / shown);
    };
    x = picture_pixel(x, frame.x, frame.width, DISPLAY_WIDTH);
    y = picture_pixel(y, frame.y, frame.height, DISPLAY_HEIGHT);
}

PointerState read_pointer(ALLEGRO_DISPLAY* window)
{
    PointerState pointer;
    if (!al_is_mouse_installed())
        return pointer;
    ALLEGRO_MOUSE_STATE state;
    al_get_mouse_state(&state);
    if (state.display != window)
        return pointer;
    pointer.x = state.x;
    pointer.y = state.y;
    window_to_picture(al_get_display_width(window), al_get_display_height(window), pointer.x, pointer.y);
    const MousePresses presses = take_mouse_presses();
    const bool left_down = al_mouse_button_down(&state, 1);
    const bool right_down = al_mouse_button_down(&state, 2);
    pointer.left = left_down || (presses.buttons & 1);
    pointer.right = right_down || (presses.buttons & 2);
    if (presses.buttons == 0)
        return pointer;
    pointer.pressed_x = presses.x;
    pointer.pressed_y = presses.y;
    window_to_picture(al_get_display_width(window), al_get_display_height(window), pointer.pressed_x,
                      pointer.pressed_y);
    // A click over before the poll happened where it was pressed, wherever
    // the mouse has gone since.
    if (!left_down && !right_down) {
        pointer.x = pointer.pressed_x;
        pointer.y = pointer.pressed_y;
    }
    return pointer;
}
