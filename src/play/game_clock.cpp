#include "play/game_clock.hpp"

#include <climits>

#include "host/clock.hpp"
#include "world/board.hpp"

constexpr double SECONDS_PER_TICK = 1.0;

// The classic clock counts the seconds played, the labyrinth's the seconds
// left. A clock at the end of the int range (a progress file can hold
// anything) stays there instead of wrapping round.
static void count_one_second(int& clock_seconds)
{
    if (variant == VARIANT_LABYRINTH) {
        if (clock_seconds > INT_MIN)
            --clock_seconds;
    } else if (clock_seconds < INT_MAX) {
        ++clock_seconds;
    }
}

void tick_clock(PlayState& play)
{
    if (play.clock_running != 1)
        return;
    if (host_time() < play.last_tick + SECONDS_PER_TICK)
        return;
    count_one_second(play.clock_seconds);
    // A fresh reading, not last_tick + 1: time lost in a pause or a wait is
    // not caught up, so a long frame moves the clock by one second only.
    play.last_tick = host_time();
}
