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

// A step draws its whole picture from its background up, into the other of
// two bitmaps from the picture finished last, or straight into the back
// buffer where the driver keeps it. A step too late to be shown (`seen`
// false) draws into a single pixel instead: nobody would see its picture,
// and the next step draws the whole picture again. Effects that draw over
// what is on screen (the fades, the sound's sign in a wait) draw into the
// picture finished last.
void start_new_picture(bool seen);
// At the end of a step: the picture drawn so far is complete and becomes
// the one a present shows. False for a picture drawn where nobody looks,
// which is dropped; drawing goes back to the picture finished last.
bool finish_picture();
// Whether drawing goes where nobody looks, into the single pixel: the
// frame's sprites, texts and background may leave themselves out, and a
// frame that draws nobody's picture costs next to nothing. (Drawing into
// another bitmap meanwhile, the item layer, still draws.)
bool drawing_unseen();
// Back to no picture finished, as in a window that has shown nothing yet.
void forget_finished_picture();
// What a present shows: the picture finished last, or, before any, the one
// being drawn.
ALLEGRO_BITMAP* picture_on_screen();

// The picture finished last, onto black around it, at the back buffer's
// size: at a flip, and again for a window resized, switched or uncovered
// while the game waits and draws nothing.
void present_picture(ALLEGRO_BITMAP* back_buffer);
