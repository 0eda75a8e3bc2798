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

// `screen_target` and the copies of it the presenter shows from, made with
// the bitmap flags in force (video bitmaps once the window is open).
bool create_screen_picture();
void release_screen_picture();

// The picture as drawn so far, onto black around it. Drawing goes back to
// `screen_target` afterwards.
void present_picture(ALLEGRO_BITMAP* back_buffer);
// The picture of the last present again, at the back buffer's present
// size: for a window resized, switched or uncovered while the game waits
// and draws nothing (the picture drawn meanwhile is not shown yet).
void present_shown_picture(ALLEGRO_BITMAP* back_buffer);
