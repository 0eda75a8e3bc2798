#pragma once

#include <string>

// The settings, reached from the title: the sound's volume, how turns are
// read, the pause when the window is left, full screen at the start, the
// language, a key of the player's own for each action, the levels F2 plays
// and the classic's options (its speed, its edges, its food) and who plays
// it (the players, the computer's snakes and their skill). Driven by the
// arrows, Enter and Esc (and the pad's d-pad, south and Select); every
// change is heard or seen at once and written to the player's file. Returns
// when the player goes back to the title, or at once when the session ends.
void run_settings_screen();

// The note under the rows when a key is refused because `action` (an
// Action of world/settings) has it already, naming that action.
std::string key_taken_note(int action);
