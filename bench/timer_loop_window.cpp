// How a game on a 60 Hz timer answers a key: the key's event changes what
// is to be drawn, and the next tick draws it and flips. key_to_picture sets
// the game beside it. Every key down swaps the window's colour.
//
//     timer_loop_window   (runs until killed or closed)

#include <allegro5/allegro.h>

int main()
{
    if (!al_init() || !al_install_keyboard())
        return 1;
    ALLEGRO_DISPLAY* window = al_create_display(1020, 700);
    ALLEGRO_TIMER* ticks = al_create_timer(1.0 / 60.0);
    ALLEGRO_EVENT_QUEUE* queue = al_create_event_queue();
    if (!window || !ticks || !queue)
        return 1;
    al_register_event_source(queue, al_get_keyboard_event_source());
    al_register_event_source(queue, al_get_display_event_source(window));
    al_register_event_source(queue, al_get_timer_event_source(ticks));
    al_start_timer(ticks);

    int presses = 0;
    bool tick_due = true;
    for (;;) {
        ALLEGRO_EVENT event;
        al_wait_for_event(queue, &event);
        if (event.type == ALLEGRO_EVENT_DISPLAY_CLOSE)
            break;
        if (event.type == ALLEGRO_EVENT_KEY_DOWN)
            ++presses;
        if (event.type == ALLEGRO_EVENT_TIMER)
            tick_due = true;
        // A tick that finds events waiting lets them in first, as such
        // loops are written: the picture always shows every key so far.
        if (tick_due && al_is_event_queue_empty(queue)) {
            al_clear_to_color(presses % 2 ? al_map_rgb(200, 120, 40) : al_map_rgb(40, 90, 40));
            al_flip_display();
            tick_due = false;
        }
    }
    al_destroy_event_queue(queue);
    al_destroy_timer(ticks);
    al_destroy_display(window);
    return 0;
}
