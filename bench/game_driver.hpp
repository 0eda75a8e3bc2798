#pragma once

// What the benchmarks that start the real game share: the clock, starting
// programs, pressing keys with xdotool, and reading the screen to know
// when the game has reached a state.

#include <X11/Xlib.h>
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

double monotonic_seconds();
void sleep_for(double seconds);

// A program started in `folder` (the caller's own when empty), its output
// thrown away; -1 when it could not be started.
pid_t start(const std::vector<std::string>& command, const std::string& folder);
// A program run to its end.
void run(const std::vector<std::string>& command);
// xdotool's keydown or keyup of a key, and a tap of a tenth of a second.
void key(const char* how, const char* name);
void tap(const char* name);

struct GameScreen {
    Display* x = nullptr;

    // Mean red, green and blue (0 to 255) of a region.
    void mean(int left, int top, int width, int height, double rgb[3]) const;
    // As the eye weighs the channels, 0 to 1.
    double brightness(int left, int top, int width, int height) const;

    // The title has faded in once its menu frame's line is lit; the play
    // screen is up once the board's backdrop is drawn; the crash banner's
    // left end is red; the editor's screens show the play screen's panels
    // at the left, where the title is black.
    bool title() const;
    bool play() const;
    bool crash_banner() const;
    bool editor_panels() const;
};

// Looks every 2 ms until `shown` or the time is up.
bool wait_for(const std::function<bool()>& shown, double seconds);
// Whether the process has ended (and is waited for) within the time,
// looked at every 2 ms.
bool ended(pid_t pid, double seconds);
