#pragma once

// Blocks under a veil when the frame's poll found Space down or the window
// left, until Enter, an arrow or Esc.
void check_pause();
// The frame's poll asks for the pause: its picture will be veiled and
// shown, whatever its refresh.
bool pause_asked();
