#pragma once

#include <allegro5/allegro.h>

// Every way the game touches the machine beyond drawing: the clock, rests
// and the pacing's wait, the keyboard poll, key tests, the flip and
// starting a sample. The game
// links one implementation: the real one in app/, or the scripted one the
// tests drive frame by frame. The polled key sets and the clock readings
// are then the only inputs of a play, so a recorded script replays it.
//
// It sits in view/ because play and view both call it and may only include
// downwards.

// The keyboard as last polled; every key test reads it.
extern ALLEGRO_KEYBOARD_STATE keyboard;

enum SampleId : int {
    SAMPLE_TIME_UP = 0,
    SAMPLE_S15 = 1,
    SAMPLE_S3 = 2,
    SAMPLE_S4 = 3,
    SAMPLE_S5 = 4,
    SAMPLE_COUNT = 5,
};

double host_time();
void host_rest(double seconds);
// Returns once the clock has reached `moment`, neither sooner nor much
// later: the flips' pacing, not a rest of the game's own.
void host_wait_until(double moment);
void host_poll_keyboard();
bool host_key_down(int keycode);
// Shows `screen_target` in the window, scaled to it (view/picture_presenter),
// and flips. The game calls it through show_frame, which paces it.
void host_flip();
// Fire and forget, centred, played once.
void host_play_sample(SampleId sample, float gain, float speed);
