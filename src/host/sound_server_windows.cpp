#include "host/sound_server.hpp"

// Windows has no sound server to ask: Allegro's DirectSound driver keeps
// its own buffer.
void ask_for_quick_sound() {}
