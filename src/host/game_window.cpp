#include "host/game_window.hpp"

#include <allegro5/allegro_image.h>

#include "host/display.hpp"
#include "world/regular_file.hpp"

constexpr const char* WINDOW_TITLE = "GLIDORA";
// The sizes the desktop picks from; the window manager scales the nearest.
constexpr const char* ICON_FILES[] = {"media/icons/glidora-32.png", "media/icons/glidora-48.png",
                                      "media/icons/glidora-64.png"};
constexpr int ICON_COUNT = sizeof ICON_FILES / sizeof ICON_FILES[0];

// On a busy machine the library can give up waiting for the X server to
// map the new window; seen now and then when several games start at once.
// A second try after a pause then opens it. Without any X display every
// try fails at once.
constexpr int WINDOW_TRIES = 3;
constexpr double WINDOW_RETRY_PAUSE = 0.5;

// A window without its icon still plays: an icon that cannot be loaded, or
// is no regular file, is left out, and the desktop shows its own.
static void put_on_icons(ALLEGRO_DISPLAY* window)
{
    ALLEGRO_BITMAP* icons[ICON_COUNT];
    int loaded = 0;
    for (const char* file : ICON_FILES) {
        if (ALLEGRO_BITMAP* icon = is_regular_file(file) ? al_load_bitmap(file) : nullptr)
            icons[loaded++] = icon;
    }
    if (loaded > 0)
        al_set_display_icons(window, loaded, icons);
    // The window keeps a copy of its own.
    for (int i = 0; i < loaded; ++i)
        al_destroy_bitmap(icons[i]);
}

ALLEGRO_DISPLAY* open_game_window()
{
    al_set_new_window_title(WINDOW_TITLE);
    // Expose events: a window uncovered while the game waits is painted
    // again at once, not at its next frame.
    al_set_new_display_flags(ALLEGRO_WINDOWED | ALLEGRO_RESIZABLE | ALLEGRO_GENERATE_EXPOSE_EVENTS);
    ALLEGRO_DISPLAY* opened = al_create_display(DISPLAY_WIDTH, DISPLAY_HEIGHT);
    for (int tried = 1; !opened && tried < WINDOW_TRIES; ++tried) {
        al_rest(WINDOW_RETRY_PAUSE);
        opened = al_create_display(DISPLAY_WIDTH, DISPLAY_HEIGHT);
    }
    if (opened)
        put_on_icons(opened);
    return opened;
}

bool is_full_screen(ALLEGRO_DISPLAY* window) { return al_get_display_flags(window) & ALLEGRO_FULLSCREEN_WINDOW; }

void toggle_full_screen(ALLEGRO_DISPLAY* window)
{
    const bool full = !is_full_screen(window);
    al_set_display_flag(window, ALLEGRO_FULLSCREEN_WINDOW, full);
    if (full)
        al_hide_mouse_cursor(window);
    else
        al_show_mouse_cursor(window);
}
