#pragma once

#include "world/play_state.hpp"

// Everything the picture of a step of play is drawn from: the scene its
// rules wrote down and the sound's sign in the corner. The picture reads
// nothing else, so two equal records draw the same picture, pixel for
// pixel, and a step whose record is that of the picture on screen shows it
// again without drawing it.
struct PictureRecord {
    PlayScene scene;
    int sound_sign;
};

// The record of the play as its step left it; it stays the last one
// gathered until the next gathering.
const PictureRecord& gather_picture_record(const PlayState& play);
const PictureRecord& last_picture_record();
bool same_record(const PictureRecord& a, const PictureRecord& b);

// The whole picture, in the order in which a frame's rules reach its
// pieces: the background (composed first where the play is on a board set
// up since), the side column and the board's items, the food, the body,
// the head, the segment to come, the counts (or in a game of several every
// snake so and the scoreboard), the banner, the lives' effects,
// the board-fill, and once the step ran to its end the clock, the pause's
// veil and the sound's sign.
void draw_play_picture(const PictureRecord& record);

// Whether the picture on screen is the one `record` draws; after a step's
// show, what the screen holds now (nothing known, where the picture was
// left out).
bool picture_on_screen_is(const PictureRecord& record);
void remember_picture_on_screen(const PictureRecord& record);
// The next step draws its picture whatever its record.
void forget_picture_on_screen();
