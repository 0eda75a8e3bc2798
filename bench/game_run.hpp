#pragma once
// What the benchmarks that run the real game share: starting a program,
// the clock they time it by, a scratch folder for the game, and the screen
// read to know where the game is.

#include <X11/Xlib.h>
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

double monotonic_seconds();
void sleep_for(double seconds);

// Starts a program in the folder given (the caller's when empty), its
// output to /dev/null; -1 when it cannot be started.
pid_t start(const std::vector<std::string>& command, const std::string& folder);
// A program run to its end.
void run(const std::vector<std::string>& command);
// xdotool's keydown or keyup of a key, and a tap of a tenth of a second.
void key(const char* how, const char* name);
void tap(const char* name);

// A fresh folder holding a copy of the repository's media/, without the
// saved games, the records, the settings and the level sets, where the
// game starts as on its first run.
// Empty when it cannot be made.
std::string make_scratch_game_folder();

// The game's screen as the X server shows it, the window at the top left.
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
