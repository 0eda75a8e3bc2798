#pragma once

// What the game does when its connection to the X server breaks (a crashed
// or ended desktop session). The X library's own answer is to end the
// process from whichever thread met the break, most often the window
// system's event thread, while the game's own thread goes on drawing: the
// labyrinth in play goes unsaved, and the library's shutdown, run on the
// wrong thread beside the game, brings the process down. Here the break is
// only noted; the game's own thread reads it as Esc and leaves through its
// shutdown.

// From the very start, before the library opens its connections. Until the
// game answers a lost display itself, the process ends at once as below:
// start-up has nothing to save.
void watch_display_connection();
// Start-up is done: from now on a lost display is only noted, and the game
// leaves through its own shutdown.
void answer_lost_display();

bool display_lost();

// Nothing more can be shown: says which display was lost, in one line on
// standard error, and ends the process with status 1 without the library's
// own shutdown, which would talk to the dead server.
[[noreturn]] void leave_without_display();
