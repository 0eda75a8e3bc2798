/*
 * Waits for a moment on Allegro's clock; one already past returns at once.
 */
#include "host/rest_until.hpp"

#include <allegro5/allegro.h>

constexpr double SPIN_BEFORE_MOMENT = 0.002;

void rest_until(double moment)
{
    for (double now = al_get_time(); now < moment; now = al_get_time()) {
        // With 10 ms left it sleeps about 8, then reads the clock again.
        if (moment - now > SPIN_BEFORE_MOMENT)
            al_rest(moment - now - SPIN_BEFORE_MOMENT);
    }
}
