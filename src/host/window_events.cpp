#include "host/window_events.hpp"

#include "host/game_window.hpp"
#include "host/gamepads.hpp"
#include "host/picture_presenter.hpp"
#include "world/settings.hpp"

static ALLEGRO_DISPLAY* window = nullptr;
static ALLEGRO_EVENT_QUEUE* window_events = nullptr;
static bool close_requested = false;
static HeldKeys keys_gone_down;
static bool focus_lost = false;
static std::string typed_text;
static MousePresses mouse_presses;

void watch_window(ALLEGRO_DISPLAY* watched)
{
    window = watched;
    window_events = al_create_event_queue();
    if (!window_events)
        return;
    al_register_event_source(window_events, al_get_display_event_source(watched));
    // For F11, to wake a wait when a key goes down, and for the taps that
    // come and go between two polls.
    if (al_is_keyboard_installed())
        al_register_event_source(window_events, al_get_keyboard_event_source());
    // The mouse is polled as well; its moves and clicks wake the editor's
    // waits.
    if (al_is_mouse_installed())
        al_register_event_source(window_events, al_get_mouse_event_source());
}

// For the pads coming and going; their buttons and sticks are polled too,
// their events only wake a wait.
void watch_gamepads()
{
    if (window_events && al_is_joystick_installed())
        al_register_event_source(window_events, al_get_joystick_event_source());
}

// A character typed, repeats included; the keys that type nothing (the
// arrows, Backspace, Enter) are read from the polled state instead.
static void add_typed_character(int character)
{
    constexpr int FIRST_PRINTABLE = 0x20;
    constexpr int DELETE = 0x7F;
    if (character < FIRST_PRINTABLE || character == DELETE)
        return;
    char bytes[4];
    const size_t length = al_utf8_encode(bytes, character);
    typed_text.append(bytes, length);
}

bool handle_window_events()
{
    bool repaint = false;
    ALLEGRO_EVENT event;
    while (window_events && al_get_next_event(window_events, &event)) {
        switch (event.type) {
        case ALLEGRO_EVENT_DISPLAY_CLOSE:
            ask_to_close_window();
            break;
        case ALLEGRO_EVENT_DISPLAY_RESIZE:
            take_picture_off_back_buffer();
            al_acknowledge_resize(window);
            repaint = true;
            break;
        case ALLEGRO_EVENT_DISPLAY_EXPOSE:
        case ALLEGRO_EVENT_DISPLAY_SWITCH_IN:
            repaint = true;
            break;
        // Minimised, the window loses the focus too.
        case ALLEGRO_EVENT_DISPLAY_SWITCH_OUT:
            focus_lost = true;
            break;
        case ALLEGRO_EVENT_KEY_DOWN:
            if (event.keyboard.keycode > 0 && event.keyboard.keycode < ALLEGRO_KEY_MAX)
                keys_gone_down.set(event.keyboard.keycode);
            if (event.keyboard.keycode == ALLEGRO_KEY_F11) {
                take_picture_off_back_buffer();
                toggle_full_screen(window);
                settings.full_screen = is_full_screen(window);
                keep_settings();
                repaint = true;
            }
            break;
        case ALLEGRO_EVENT_KEY_CHAR:
            add_typed_character(event.keyboard.unichar);
            break;
        case ALLEGRO_EVENT_MOUSE_BUTTON_DOWN:
            // Allegro numbers the buttons from 1: left, right, middle.
            if (event.mouse.button != 1 && event.mouse.button != 2)
                break;
            if (mouse_presses.buttons == 0) {
                mouse_presses.x = event.mouse.x;
                mouse_presses.y = event.mouse.y;
            }
            mouse_presses.buttons |= 1 << (event.mouse.button - 1);
            break;
        case ALLEGRO_EVENT_JOYSTICK_CONFIGURATION:
            reconfigure_gamepads();
            break;
        default:
            break;
        }
    }
    return repaint;
}

bool window_close_requested() { return close_requested; }

void ask_to_close_window() { close_requested = true; }

void withdraw_close_request() { close_requested = false; }

HeldKeys take_keys_gone_down()
{
    const HeldKeys taken = keys_gone_down;
    keys_gone_down.reset();
    return taken;
}

bool take_focus_lost()
{
    const bool taken = focus_lost;
    focus_lost = false;
    return taken;
}

MousePresses take_mouse_presses()
{
    const MousePresses taken = mouse_presses;
    mouse_presses = MousePresses{};
    return taken;
}

std::string take_typed_text()
{
    std::string taken;
    taken.swap(typed_text);
    return taken;
}

// The events stay in the queue for the next poll to handle.
bool sleep_until_window_event(double seconds)
{
    if (window_events)
        return al_wait_for_event_timed(window_events, nullptr, static_cast<float>(seconds));
    al_rest(seconds);
    return false;
}
