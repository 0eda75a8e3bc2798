#pragma once

// The end of a run whose work is done (the game saved, the last picture
// shown, the window released): the process ends at once. The library's own
// shutdown at exit would hold it a third of a second longer, joining
// threads that wake only at their timeouts (the joystick driver's watch
// of the devices, the window's event thread), to free what the system
// takes back anyway. Only the sound device is closed first.
[[noreturn]] void end_process(int status);
