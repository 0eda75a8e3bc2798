// What the game asks of the sound server before its driver opens: a
// latency within a frame, unless the player has set their own.

#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "host/sound_server.hpp"

namespace {

// Building a std::string from a null pointer is undefined behaviour, so an unset value becomes
// text that can be compared and printed.
std::string value_or_none(const char* value) { return value ? value : "(none)"; }

TEST(SoundServer, TheGameAsksForQuickSoundUnlessThePlayerSetTheirOwn)
{
    struct Case {
        const char* players_latency;  // PULSE_LATENCY_MSEC
        const char* players_buffer;   // Allegro's [pulseaudio] buffer_size
        const char* latency;
        const char* buffer;
    };
    // The two settings are independent: in the second row the player's 40 stays while the buffer
    // still becomes 256, and the third row is the reverse.
    const Case cases[] = {
        {nullptr, nullptr, "10", "256"},
        {"40", nullptr, "40", "256"},
        {nullptr, "2048", "10", "2048"},
    };
    ALLEGRO_CONFIG* const config = al_get_system_config();
    ASSERT_NE(config, nullptr);
    for (const Case& c : cases) {
        // The call in the row before has left its own values behind. Uncleared, they would pass
        // for the player's in this row.
        unsetenv("PULSE_LATENCY_MSEC");
        al_remove_config_key(config, "pulseaudio", "buffer_size");
        if (c.players_latency)
            setenv("PULSE_LATENCY_MSEC", c.players_latency, 1);
        if (c.players_buffer)
            al_set_config_value(config, "pulseaudio", "buffer_size", c.players_buffer);
        ask_for_quick_sound();
        const std::string players = value_or_none(c.players_latency) + ", " + value_or_none(c.players_buffer);
        EXPECT_EQ(value_or_none(getenv("PULSE_LATENCY_MSEC")), c.latency) << players;
        EXPECT_EQ(value_or_none(al_get_config_value(config, "pulseaudio", "buffer_size")), c.buffer) << players;
    }
    // The environment and the system config belong to the whole process, so later tests must not
    // find the last row's values.
    unsetenv("PULSE_LATENCY_MSEC");
    al_remove_config_key(config, "pulseaudio", "buffer_size");
}

}  // namespace
