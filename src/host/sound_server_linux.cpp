#include "host/sound_server.hpp"

#include <allegro5/allegro.h>

#include <cstdlib>

// Allegro's PulseAudio driver, the one a desktop with a sound server gets
// (PipeWire's included), asks the server for 50 ms of sound queued ahead
// of what is heard, and hands it the voice 1024 frames at a time: a sound
// started while another played came 37 ms after its event. Asked for
// 10 ms, 256 frames at a time, it comes 8 to 12 ms after, within the frame.
// Asked for 15 ms it came up to 19 ms after. The variable is libpulse's
// own, read as the driver opens its stream; the buffer is Allegro's
// setting. A player's own value of either stays.
constexpr const char* QUICK_LATENCY_MS = "10";
constexpr const char* QUICK_BUFFER_FRAMES = "256";

void ask_for_quick_sound()
{
    setenv("PULSE_LATENCY_MSEC", QUICK_LATENCY_MS, 0);
    ALLEGRO_CONFIG* const config = al_get_system_config();
    if (config && !al_get_config_value(config, "pulseaudio", "buffer_size"))
        al_set_config_value(config, "pulseaudio", "buffer_size", QUICK_BUFFER_FRAMES);
}
