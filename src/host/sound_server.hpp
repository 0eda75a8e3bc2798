#pragma once

// Before the sound driver opens: asks the machine's sound server to play
// each sound within the frame of the event that starts it, unless the
// player has set the server's latency for the game themselves.
void ask_for_quick_sound();
