#pragma once

// The clipping rectangle of the drawing target, narrowed to a part of the
// picture but never widened past the one already set: the target may be
// smaller than the picture (a test's), and drawing past a memory target's
// edge is refused.

struct ClipRect {
    int x;
    int y;
    int width;
    int height;
};

// Returns the rectangle it replaced, for restore_clip.
ClipRect narrow_clip(int x, int y, int width, int height);
void restore_clip(const ClipRect& before);
