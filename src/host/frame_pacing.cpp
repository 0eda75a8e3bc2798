#include "host/frame_pacing.hpp"

#include <algorithm>
#include <cmath>

#include "host/host.hpp"

// The rhythm every timing of the game was made for: the snake moves a pixel
// a frame, so on a faster screen it would run faster, and the levels'
// countdowns were proven at this rate.
constexpr double FRAME_SLOT = 1.0 / 60.0;

// Slot n starts at slot_origin + n * FRAME_SLOT. The slots are absolute, so
// 60 flips take exactly a second on average and nothing drifts.
static bool slots_started = false;
static double slot_origin = 0.0;
static long long last_slot = 0;

void reset_frame_pacing() { slots_started = false; }

// The slot this flip takes: the one after the last flip's, or, for a frame
// that comes late (a rest, a wait, a slow machine), the first one still to
// come. The clock never races to make up the slots it lost.
static void wait_for_slot()
{
    const double now = host_time();
    const auto due = static_cast<long long>(std::ceil((now - slot_origin) / FRAME_SLOT));
    last_slot = std::max(last_slot + 1, due);
    host_wait_until(slot_origin + static_cast<double>(last_slot) * FRAME_SLOT);
}

void show_frame()
{
    if (slots_started) {
        wait_for_slot();
        host_flip();
        return;
    }
    host_flip();
    // On a screen with vsync the first flip returns at a refresh. Slots half
    // a refresh before each following one leave a 60 Hz screen's flips
    // exactly where its vsync puts them, however the two clocks jitter.
    slot_origin = host_time() - FRAME_SLOT / 2;
    last_slot = 0;
    slots_started = true;
}
