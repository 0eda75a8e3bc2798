#pragma once

// The scripted host's log of sample starts, read as the game's sound events
// (view/sounds.hpp). Eating and picking up share a sample and differ in gain
// and speed, so an event is known by all three; each event's own values are
// tested once, in sounds_test.cpp, and behaviour tests ask only which event
// they heard.

#include <string>
#include <vector>

#include "harness/scripted_host.hpp"
#include "view/sounds.hpp"

namespace snake {

struct NamedSound {
    SoundEvent play;
    const char* name;
};

inline const NamedSound SOUND_EVENTS[] = {
    {SOUND_EAT, "eat"},
    {SOUND_PICKUP, "pickup"},
    {SOUND_CRASH, "crash"},
    {SOUND_LEVEL_CLEARED, "level cleared"},
    {SOUND_TIME_UP, "time up"},
    {SOUND_LIFE_LOST, "life lost"},
};

// What `event` starts, learnt from the event itself; the host's log is
// left as it was.
inline SampleStart signature_of(SoundEvent event)
{
    const std::vector<SampleStart> logged = host.samples;
    host.samples.clear();
    play_sound(event);
    const SampleStart signature = host.samples.empty() ? SampleStart{} : host.samples.back();
    host.samples = logged;
    return signature;
}

inline bool same_sound(const SampleStart& a, const SampleStart& b)
{
    return a.sample == b.sample && a.gain == b.gain && a.speed == b.speed;
}

// Every start of the event in the log, in order.
inline std::vector<SampleStart> heard(SoundEvent event)
{
    const SampleStart signature = signature_of(event);
    std::vector<SampleStart> found;
    for (const SampleStart& start : host.samples)
        if (same_sound(start, signature))
            found.push_back(start);
    return found;
}

// The name of every start in the log, in order; "?" for a start no event
// makes.
inline std::vector<std::string> heard_in_order()
{
    std::vector<std::string> names;
    for (const SampleStart& start : host.samples) {
        names.emplace_back("?");
        for (const NamedSound& sound : SOUND_EVENTS)
            if (same_sound(start, signature_of(sound.play)))
                names.back() = sound.name;
    }
    return names;
}

}  // namespace snake
