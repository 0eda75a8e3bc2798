#pragma once

#include <allegro5/allegro.h>

#include "world/play_state.hpp"
#include "world/board.hpp"

// A frame of play draws its picture from what it starts with and the keys
// it polls, and from nothing else: its rules run in a fixed order over the
// same state, and the one thing that moves with time, the clock, is drawn
// before it ticks. So two frames that start from the same record draw the
// same picture, pixel for pixel, and a frame whose record is that of the
// picture on screen need not draw or show it again.
//
// Anything a frame draws from outside this record (a sign on screen, a
// setting) must come into it, and into a scripted play of
// picture_record_test.cpp that changes it alone: that test draws every
// frame and fails where two equal records gave two different pictures.
struct PictureRecord {
    // The whole play, a field added later included, but for what no picture
    // shows: the moment of the last tick, and where the trail and the hooks
    // are kept.
    PlayState play;
    int variant;
    int level;
    // Which composition screen_background holds.
    long background;
    int board[BOARD_COLS][BOARD_ROWS];
    // The trail's entries a frame can draw: the body at the frame's phase,
    // and the places of phase 0 where a growing snake shows its next
    // segment.
    int body_x[TRAIL_ENTRIES];
    int body_y[TRAIL_ENTRIES];
    int growth_x[TRAIL_ENTRIES];
    int growth_y[TRAIL_ENTRIES];
    // Every key as the frame polled it, a pad's included.
    bool keys[ALLEGRO_KEY_MAX];
    // The sound's sign in the corner (view/sound_sign), or none.
    int sound_sign;
    // The frame places the classic food by chance: no record tells where.
    bool by_chance;
};

// Gathers this frame's record, after its poll; true when the picture on
// screen is the one the frame would draw.
bool picture_on_screen_is_current(const PlayState& play);
// After the frame's show_frame: its record is that of the picture on
// screen, unless the picture was left out.
void remember_picture_on_screen();
// The next frame draws its picture whatever its record.
void forget_picture_on_screen();

// The record the last frame gathered, and whether two records are the same.
const PictureRecord& last_picture_record();
bool same_record(const PictureRecord& a, const PictureRecord& b);
