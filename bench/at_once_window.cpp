// The soonest a key can reach the picture: the window is drawn and flipped
// the moment the key's event arrives, and sleeps on its event queue in
// between. key_to_picture sets the game beside it. Every key down swaps
// the window's colour.
//
//     at_once_window   (runs until killed or closed)

#include <allegro5/allegro.h>

namespace {

void draw(int presses)
{
    al_clear_to_color(presses % 2 ? al_map_rgb(200, 120, 40) : al_map_rgb(40, 90, 40));
    al_flip_display();
}

}  // namespace

int main()
{
    if (!al_init() || !al_install_keyboard())
        return 1;
    ALLEGRO_DISPLAY* window = al_create_display(1020, 700);
    ALLEGRO_EVENT_QUEUE* queue = al_create_event_queue();
    if (!window || !queue)
        return 1;
    al_register_event_source(queue, al_get_keyboard_event_source());
    al_register_event_source(queue, al_get_display_event_source(window));

    int presses = 0;
    draw(presses);
    for (;;) {
        ALLEGRO_EVENT event;
        al_wait_for_event(queue, &event);
        if (event.type == ALLEGRO_EVENT_DISPLAY_CLOSE)
            break;
        if (event.type == ALLEGRO_EVENT_KEY_DOWN)
            draw(++presses);
    }
    al_destroy_event_queue(queue);
    al_destroy_display(window);
    return 0;
}
