// The least a start-up can be: the library, a window of the game's size and
// one flip. window_frames times it beside the game's start-up.

#include <allegro5/allegro.h>

int main()
{
    if (!al_init())
        return 1;
    ALLEGRO_DISPLAY* window = al_create_display(1020, 700);
    if (!window)
        return 1;
    al_clear_to_color(al_map_rgb(0, 0, 0));
    al_flip_display();
    al_destroy_display(window);
    return 0;
}
