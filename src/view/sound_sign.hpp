#pragma once

// The sound's volume and the mute key. M turns the sound off and on again
// anywhere in the game (the title, a play, the pause, the settings); a
// short sign in the bottom-left corner says which, and the choice is kept
// with the player's settings.

// The volume of the settings, or none while muted, to the mixer.
void apply_sound_volume();

// M pressed at the last poll: the sound goes off or on again and the sign
// shows for a moment.
void follow_mute_key();

// The sign a frame shows now: none, or which of the two.
enum SoundSign : int {
    SIGN_NONE = 0,
    SIGN_SOUND_OFF = 1,
    SIGN_SOUND_ON = 2,
};
int sound_sign_shown();

// A sign as sound_sign_shown() named it, drawn last into a picture (what
// lies under it kept, so that a wait can take the sign off again).
void draw_sound_sign(int sign);

// A pass of a wait, which draws nothing else: M is followed, and the sign
// put on or taken off the picture on screen when its time comes.
void follow_sound_sign_in_wait();
// The picture on screen was drawn anew without the sign (the title's
// fade-in): the next pass of a wait puts it on again while it lasts.
void sound_sign_painted_over();

// No sign, none on screen: a new run of the game (each test's).
void forget_sound_sign();
