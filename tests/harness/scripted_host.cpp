#include "harness/scripted_host.hpp"

ScriptedHost host;

KeySet keys(std::initializer_list<int> held)
{
    KeySet set;
    for (int key : held)
        set.set(key);
    return set;
}

void reset_host() { host = ScriptedHost{}; }

void hold_keys(const KeySet& held, int frames)
{
    for (int i = 0; i < frames; ++i)
        host.script.push_back(held);
}

double host_time()
{
    ++host.readings;
    host.now += host.reading_step;
    return host.now;
}

void host_rest(double seconds)
{
    ++host.rests;
    host.now += seconds;
}

void host_poll_keyboard()
{
    ++host.polls;
    if (host.polls > host.poll_budget) {
        host.budget_spent = true;
        host.current = keys({ALLEGRO_KEY_ESCAPE});
    } else if (!host.script.empty()) {
        host.current = host.script.front();
        host.script.pop_front();
    } else {
        host.current = host.after_script;
    }
    if (host.recording)
        host.recorded_polls.push_back(host.current);
}

bool host_key_down(int keycode) { return host.current.test(keycode); }

void host_flip()
{
    ++host.flips;
    host.now += host.flip_step;
    if (host.on_flip)
        host.on_flip();
}

void host_play_sample(SampleId sample, float gain, float speed)
{
    host.samples.push_back({sample, gain, speed, host.flips, host.now});
}
