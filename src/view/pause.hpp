#pragma once

// Blocks under a veil while Space is down in the frame's poll, until Enter,
// an arrow or Esc.
void check_pause();
// Space is down in the frame's poll: the frame's picture will be veiled
// and shown, whatever its refresh.
bool pause_asked();
