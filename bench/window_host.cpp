// Mirrors the shipped host where time is spent: the same clock, sleeps and
// flip calls. Sound is left out: the mixer runs on the library's own thread
// and would only add noise to the figures.

#include "window_host.hpp"

#include <algorithm>

#include "host/host.hpp"
#include "host/picture_presenter.hpp"
#include "view/assets.hpp"

std::function<int()> bench_held_key;
long bench_flips = 0;

static int held_key = 0;
static double slept = 0.0;

double take_slept_seconds()
{
    const double taken = slept;
    slept = 0.0;
    return taken;
}

double host_time() { return al_get_time(); }
bool host_idle(double longest, double latest)
{
    const double seconds = std::clamp(latest - al_get_time(), 0.0, longest);
    al_rest(seconds);
    slept += seconds;
    return false;
}

void host_wait_until(double moment)
{
    const double start = al_get_time();
    for (double now = start; now < moment; now = al_get_time())
        al_rest(moment - now);
    slept += al_get_time() - start;
}
static int key_held_before = 0;
void host_poll_keyboard()
{
    key_held_before = held_key;
    held_key = bench_held_key ? bench_held_key() : 0;
}
bool host_key_down(int keycode) { return keycode != 0 && keycode == held_key; }
bool host_key_pressed(int keycode) { return host_key_down(keycode) && keycode != key_held_before; }
bool host_focus_lost() { return false; }
bool host_gamepad_connected() { return false; }
PointerState host_pointer() { return {}; }
const std::string& host_typed_text()
{
    static const std::string nothing;
    return nothing;
}

void host_flip()
{
    ALLEGRO_BITMAP* const back_buffer = al_get_backbuffer(display);
    present_picture(back_buffer);
    al_flip_display();
    picture_flipped(back_buffer);
    ++bench_flips;
}

void host_play_sample(SampleId, float, float) {}
void host_set_sound_volume(float) {}
