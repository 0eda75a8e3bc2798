// The least a game of this picture can ask of the machine: a 1020 x 700
// picture drawn whole into the back buffer and flipped 60 times a second,
// sleeping in between. processor_use measures the game against it.
//
//     floor_window [SECONDS]   (runs until killed without SECONDS)

#include <allegro5/allegro.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 0.0;
    if (!al_init())
        return 1;
    ALLEGRO_DISPLAY* window = al_create_display(1020, 700);
    if (!window)
        return 1;
    ALLEGRO_BITMAP* picture = al_create_bitmap(1020, 700);
    if (!picture)
        return 1;
    al_set_target_bitmap(picture);
    al_clear_to_color(al_map_rgb(40, 90, 40));
    al_set_target_backbuffer(window);

    constexpr double SLOT = 1.0 / 60.0;
    const double start = al_get_time();
    for (double next = start; seconds <= 0.0 || next < start + seconds; next += SLOT) {
        al_draw_bitmap(picture, 0, 0, 0);
        al_flip_display();
        const double now = al_get_time();
        if (next + SLOT > now)
            al_rest(next + SLOT - now);
    }
    al_destroy_bitmap(picture);
    al_destroy_display(window);
    return 0;
}
