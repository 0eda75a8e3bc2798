#pragma once

#include <allegro5/allegro.h>

// The game draws every picture at 1020 x 700 into `screen_target`, a bitmap
// of its own, and never into the window: what a driver leaves in its back
// buffer after a flip (the frame before, an older one, garbage) then never
// shows. At each flip the picture is presented into the back buffer at the
// window's size, whatever it is.

// Where the picture lies in a back buffer: the largest size that fits with
// its proportions kept, centred, on whole pixels.
struct PictureFrame {
    int x;
    int y;
    int width;
    int height;
};
PictureFrame picture_frame(int back_width, int back_height);

// `screen_target` and the bitmaps the presenter keeps beside it, made with
// the bitmap flags in force (video bitmaps once the window is open).
bool create_screen_picture();
void release_screen_picture();

// Where the driver keeps its back buffer's picture through a flip (the
// host finds out when the window opens), a window at the picture's own size
// needs no presenting: from the flip after this is known on, the game draws
// straight into the back buffer, and a flip costs no more than the flip.
void set_back_buffer_kept(bool kept);
// The host's word after every flip of a frame.
void picture_flipped(ALLEGRO_BITMAP* back_buffer);
// Before the back buffer changes its size or may lose what it holds (the
// window resized or switched to full screen): the picture drawn into it so
// far goes back into a bitmap of the presenter's own.
void take_picture_off_back_buffer();

// A frame of play draws the whole picture from its background up, so it
// goes into the other of two bitmaps: the one on screen stays whole, to be
// shown again if the frame waits halfway (the wait for Enter, which only a
// frame showing an outcome can reach). A frame that cannot stop halfway
// draws straight into the back buffer where the driver allows it. Effects
// that draw over what is on screen (the fades, the transition, the pause
// veil) keep drawing into the picture shown.
void start_new_picture(bool may_stop_halfway);
// Back to no picture shown, as in a window that has shown nothing yet.
void forget_shown_picture();

// The picture as drawn so far, onto black around it. It is then the
// picture shown; drawing goes on into `screen_target`.
void present_picture(ALLEGRO_BITMAP* back_buffer);
// The picture shown, again, at the back buffer's present size: for a window
// resized, switched or uncovered while the game waits and draws nothing.
void present_shown_picture(ALLEGRO_BITMAP* back_buffer);
