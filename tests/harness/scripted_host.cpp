#include "harness/scripted_host.hpp"

#include <allegro5/allegro_primitives.h>

#include <algorithm>
#include <cmath>

#include "host/frame_pacing.hpp"
#include "host/picture_presenter.hpp"
#include "host/player_keys.hpp"
#include "host/session_signals.hpp"
#include "host/two_player_keys.hpp"
#include "view/sound_sign.hpp"

ScriptedHost host;

KeySet keys(std::initializer_list<int> held)
{
    KeySet set;
    for (int key : held)
        set.set(key);
    return set;
}

void reset_host()
{
    // Hooks and the back buffer pointer go too, so set them after a reset; the bitmap itself is
    // not destroyed.
    host = ScriptedHost{};
    reset_frame_pacing();
    forget_finished_picture();
    forget_sound_sign();
}

void hold_keys(const KeySet& held, int frames)
{
    for (int i = 0; i < frames; ++i)
        host.script.push_back(held);
}

void hold_pads(const PadSet& connected, int frames)
{
    for (int i = 0; i < frames; ++i)
        host.pad_script.push_back(connected);
}

// Polls count from 1: with 3 made and 2 still queued, the next one appended will be number 6.
static long next_scripted_poll() { return host.polls + static_cast<long>(host.script.size()) + 1; }

void tap_keys(const KeySet& tapped) { host.taps[next_scripted_poll()] |= tapped; }

void lose_focus() { host.focus_losses.insert(next_scripted_poll()); }

void script_poll(const KeySet& held, const PointerState& pointer, const std::string& typed)
{
    // Keys queued by hold_keys leave this queue shorter. After two such polls, two entries are
    // filled in with the last pointer queued, so the new one meets the third key set.
    while (host.pointer_script.size() < host.script.size())
        host.pointer_script.push_back(host.pointer_script.empty() ? host.pointer_after_script
                                                                  : host.pointer_script.back());
    while (host.typed_script.size() < host.script.size())
        host.typed_script.emplace_back();
    host.script.push_back(held);
    host.pointer_script.push_back(pointer);
    host.typed_script.push_back(typed);
}

double host_time()
{
    ++host.readings;
    host.now += host.reading_step;
    // The hook runs before the return, so time it adds to the clock shows in this very reading.
    if (host.on_reading)
        host.on_reading();
    return host.now;
}

// The script has no news between its polls: an idle lasts its length.
bool host_idle(double longest, double latest)
{
    ++host.idles;
    host.now += std::clamp(latest - host.now, 0.0, longest);
    return false;
}

// Exact: the virtual clock has no scheduler to overshoot.
void host_wait_until(double moment)
{
    if (host.on_wait)
        host.on_wait();
    host.slept_until.push_back(moment);
    host.now = std::max(host.now, moment);
}

void host_poll_keyboard()
{
    const KeySet before = host.current;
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
    if (!host.pad_script.empty()) {
        host.pads = host.pad_script.front();
        host.pad_script.pop_front();
    } else {
        host.pads = host.pads_after_script;
    }
    for (std::size_t place = 0; place < host.pads.size(); ++place)
        hold_pad_keys(host.pads[place], pad_direction_keys(static_cast<int>(place)), host.current);
    add_player_keys(host.current);
    const auto tapped = host.taps.find(host.polls);
    KeySet taps = tapped == host.taps.end() ? KeySet{} : tapped->second;
    add_player_keys(taps);
    host.pressed = taps | (host.current & ~before);
    if (host.budget_spent)
        host.pressed.set(ALLEGRO_KEY_ESCAPE);
    host.focus_lost = host.focus_losses.count(host.polls) > 0;
    if (!host.pointer_script.empty()) {
        host.pointer = host.pointer_script.front();
        host.pointer_script.pop_front();
    } else {
        host.pointer = host.pointer_after_script;
    }
    host.typed.clear();
    if (!host.typed_script.empty()) {
        host.typed = host.typed_script.front();
        host.typed_script.pop_front();
    }
    if (host.recording) {
        host.recorded_polls.push_back(host.current);
        host.recorded_taps.push_back(taps & ~host.current);
    }
    if (host.on_poll)
        host.on_poll();
}

// A session that is ending reads as Esc, as on the real host.
bool host_key_down(int keycode)
{
    if (keycode == ALLEGRO_KEY_ESCAPE && session_ending())
        return true;
    return host.current.test(keycode);
}

bool host_key_pressed(int keycode) { return keycode > 0 && keycode < ALLEGRO_KEY_MAX && host.pressed.test(keycode); }

bool host_focus_lost() { return host.focus_lost; }

bool host_gamepad_connected() { return !host.pads.empty(); }

PointerState host_pointer() { return host.pointer; }

const std::string& host_typed_text() { return host.typed; }

// Stripes of colours no picture of the game is made of.
static void scramble(ALLEGRO_BITMAP* back_buffer)
{
    ALLEGRO_BITMAP* const target = al_get_target_bitmap();
    al_set_target_bitmap(back_buffer);
    al_clear_to_color(al_map_rgb(255, 0, 255));
    // The first stripe starts one row lower with each flip, wrapping after 16, so successive
    // garbage differs.
    for (int y = static_cast<int>(host.flips % 16); y < al_get_bitmap_height(back_buffer); y += 16)
        al_draw_filled_rectangle(0, y, al_get_bitmap_width(back_buffer), y + 3, al_map_rgb(0, 255, 255));
    al_set_target_bitmap(target);
}

void host_flip()
{
    if (host.back_buffer)
        present_picture(host.back_buffer);
    ++host.flips;
    host.now += host.present_cost;
    if (host.refresh_rate > 0) {
        const double period = 1.0 / host.refresh_rate;
        // At 60 Hz a flip ready at 1000.001 ends at 60001/60, about 1000.0167. One ready right on
        // a refresh waits for the following one.
        host.now = (std::floor(host.now / period) + 1.0) * period;
    }
    if (host.on_flip)
        host.on_flip();
    if (!host.back_buffer)
        return;
    // Scrambling follows on_flip, so the hook still finds the presented picture in the buffer.
    if (host.scramble_on_flip)
        scramble(host.back_buffer);
    // A back buffer that keeps its picture is drawn into straight.
    set_back_buffer_kept(!host.scramble_on_flip);
    picture_flipped(host.back_buffer);
}

void host_play_sample(SampleId sample, float gain, float speed)
{
    host.samples.push_back({sample, gain, speed, host.flips, host.now});
}

void host_set_sound_volume(float volume) { host.sound_volume = volume; }
