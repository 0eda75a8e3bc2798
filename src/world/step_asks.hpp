#pragma once

// What a step of the rules asks of the machine, which the frame loop then
// carries out: the sounds to start, in order, the progress to keep, and the
// rest of the Parts' rhythm before its picture is shown.

enum SoundEvent : int {
    SOUND_EAT = 0,
    SOUND_PICKUP = 1,
    SOUND_CRASH = 2,
    SOUND_LEVEL_CLEARED = 3,
    SOUND_TIME_UP = 4,
    SOUND_LIFE_LOST = 5,
};

// A frame starts at most a pick-up, a bite and an outcome's sound, and the
// two of a life lost to the clock.
constexpr int MOST_SOUNDS_A_STEP = 8;

struct StepAsks {
    SoundEvent sounds[MOST_SOUNDS_A_STEP];
    int sound_count;
    // A labyrinth attempt was set up: the progress an exit would leave is
    // written now.
    bool keep_checkpoint;
    // Slept on the step clock before the picture is shown.
    double frame_rest;
};

inline void ask_sound(StepAsks& asks, SoundEvent sound)
{
    if (asks.sound_count < MOST_SOUNDS_A_STEP)
        asks.sounds[asks.sound_count++] = sound;
}
