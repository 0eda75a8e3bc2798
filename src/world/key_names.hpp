#pragma once

#include <string>

// The keys a player may give an action of their own, each with the name the
// settings file writes and the label the settings screen shows. The game's
// own keys (the arrows, Enter, Space, R, Esc, the function keys, M for the
// sound and Backspace, which clears a key on the settings screen) are not
// among them: they always do what they do.

// The file's name of a key that may be given, or "" for any other.
const char* key_file_name(int keycode);
// The key of a file's name, any case; 0 for a name of no key that may be
// given.
int key_of_file_name(const std::string& name);
// As the keyboard prints it: "W", "7", "Num 7", ";", "L Shift"; "" for a key
// that may not be given.
const char* key_label(int keycode);
bool key_may_be_given(int keycode);
