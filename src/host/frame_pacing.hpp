#pragma once

// Every picture the game shows goes through here: no flip comes before its
// slot on a steady clock of 60 slots a second, so the game runs as on a
// 60 Hz screen with vsync whatever the screen does.
void show_frame();

// Forgets the slots: the next flip is shown at once and starts a new clock.
void reset_frame_pacing();
