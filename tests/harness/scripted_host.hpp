#pragma once

#include <allegro5/allegro.h>

#include <bitset>
#include <deque>
#include <functional>
#include <string>
#include <initializer_list>
#include <map>
#include <set>
#include <vector>

#include "host/host.hpp"
#include "host/pad_mapping.hpp"

// The host the tests link: a virtual clock, a keyboard script that hands
// out one key set per poll, a pad script beside it, a flip counter and a
// log of sample starts.

using KeySet = HeldKeys;

// The pads connected at one poll, each as the driver would read it; none
// connected when empty.
using PadSet = std::vector<PadState>;

KeySet keys(std::initializer_list<int> held);

struct SampleStart {
    SampleId sample;
    float gain;
    float speed;
    long flip;  // flips done before the start: the frame it belongs to
    double at;  // the virtual clock when it started
};

struct ScriptedHost {
    // Virtual seconds. Every reading moves the clock a little; a sleep until
    // a moment moves it there; a wait's idling between two polls lasts its
    // whole length (the script's keys come with the next poll, no sooner).
    // A flip first spends `present_cost` presenting, then waits for the
    // next refresh of a screen with vsync at `refresh_rate` (refreshes at
    // whole multiples of its period), or returns at once when it is 0.
    double now = 1000.0;
    double reading_step = 0.0005;
    double refresh_rate = 60.0;
    double present_cost = 0.0;

    // The window's back buffer. None: the game draws into what is shown. With
    // one, every flip presents the picture into it first, and
    // `scramble_on_flip` leaves garbage in it after the flip, as a driver
    // that swaps buffers does; without scrambling it keeps its picture, and
    // at the picture's own size the game draws straight into it, as on a
    // driver that keeps its back buffer. (reset_host() takes the game off
    // it again.)
    ALLEGRO_BITMAP* back_buffer = nullptr;
    bool scramble_on_flip = false;

    // One key set per poll; when the script is used up, polls return
    // `after_script`.
    std::deque<KeySet> script;
    KeySet after_script;
    // One pad set per poll, beside the keys; when used up, polls return
    // `pads_after_script`. Every key a pad stands for is added to the
    // poll's key set, through the game's own mapping.
    std::deque<PadSet> pad_script;
    PadSet pads_after_script;
    PadSet pads;
    KeySet current;
    // Keys that went down and up again just before a poll, by the poll's
    // number (from 1), and the polls before which the window lost its
    // focus. Every key held at a poll and not at the one before is pressed
    // too.
    std::map<long, KeySet> taps;
    std::set<long> focus_losses;
    KeySet pressed;
    bool focus_lost = false;
    // The mouse and the characters typed, one of each per poll beside the
    // keys; when used up, the mouse stays as `pointer_after_script` and
    // nothing is typed.
    std::deque<PointerState> pointer_script;
    PointerState pointer_after_script;
    PointerState pointer;
    std::deque<std::string> typed_script;
    std::string typed;

    // A run that polls this often is stuck in a wait: from then on every
    // poll holds Esc and presses it again, which ends any wait and the loop.
    long poll_budget = 50'000'000;
    bool budget_spent = false;

    // Called after every flip, to look at each picture as it is shown,
    // after every poll, to act while the game waits, and at every reading
    // of the clock, before it is answered (a slow machine's drawing).
    std::function<void()> on_flip;
    std::function<void()> on_poll;
    std::function<void()> on_reading;
    // At every sleep on the clock, before it.
    std::function<void()> on_wait;

    long polls = 0;
    long flips = 0;
    long idles = 0;
    long readings = 0;
    // Every moment the game slept until: the step clock's rests and the
    // flips' pacing.
    std::vector<double> slept_until;
    std::vector<SampleStart> samples;
    // The sound's volume as the game last set it.
    float sound_volume = 1.0f;

    // Recording: every polled key set (the pads' keys in it), in order, and
    // the taps of each (keys pressed that the poll did not find held). The
    // clock readings need no record: the virtual clock follows from the
    // polls alone.
    bool recording = false;
    std::vector<KeySet> recorded_polls;
    std::vector<KeySet> recorded_taps;
};

extern ScriptedHost host;

// Back to a fresh host: an empty script, all counters at 0, the flips
// paced afresh.
void reset_host();
// Appends `frames` polls of the same key set.
void hold_keys(const KeySet& held, int frames = 1);
// Appends `frames` polls of the same pads.
void hold_pads(const PadSet& connected, int frames = 1);
// The keys go down and up again, or the window loses its focus, just
// before the next poll appended to the script.
void tap_keys(const KeySet& tapped);
void lose_focus();
// Appends one poll of keys, mouse and typing together, keeping the three
// scripts in step (the mouse and the typing scripts are padded to the
// keys' length first).
void script_poll(const KeySet& held, const PointerState& pointer, const std::string& typed = "");
