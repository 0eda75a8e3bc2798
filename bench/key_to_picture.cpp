// How soon a key reaches the picture: from a key sent through XTEST to the
// first picture on the screen that differs where the key shows, for the
// game beside two programs of a window each (timer_loop_window, a 60 Hz
// timer that draws the key at its next tick, and at_once_window, which
// draws on the key's event). The game's cases: Space in the labyrinth to
// the pause's veil (Enter ends the pause again), and an arrow with the head
// at rest on its start cell to the head's first move (R puts it back).
// Each key is pressed a number of times at moments that fall anywhere in
// a refresh, then tapped as often, down for a millisecond, as a quick
// finger does between two polls: a tap is seen when it changes the picture.
//
// Starts an Xvfb of its own, the programs one after the other on it, and
// the game from a scratch copy of media/ with no sound device (unless
// ALSOFT_DRIVERS says otherwise); it watches the screen with small
// XGetImage reads a tenth of a millisecond apart.
//     build/bench/key_to_picture [TIMES [GAME]]   (30 times unless told)

#include "game_run.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double LOOK_PAUSE = 0.0001;
constexpr double NO_CHANGE_AFTER = 1.0;  // seconds: a key that changes nothing by then has failed
constexpr double TAP_DOWN = 0.001;
constexpr double TAP_SEEN_WITHIN = 0.25;
constexpr double HELD = 0.1;  // a key held as a player presses it, seen by any poll

struct Region {
    int x, y, width, height;
};

// Where the game shows each key: a patch of the board's backdrop that the
// veil darkens, away from every item of the first level; and a strip
// through the head on its start cell (column 10, row 13) and the cell to
// its right.
constexpr Region BOARD_PATCH = {258, 218, 24, 24};
constexpr Region HEAD_STRIP = {566, 546, 88, 8};
// The key windows change all over; any patch will do.
constexpr Region WINDOW_PATCH = {500, 340, 20, 20};

// A digest of the region's pixels as the server holds them.
std::uint64_t digest(Display* x, const Region& region)
{
    XImage* image = XGetImage(x, DefaultRootWindow(x), region.x, region.y, region.width, region.height, AllPlanes,
                              ZPixmap);
    if (!image)
        return 0;
    std::uint64_t hash = 1469598103934665603ull;
    const int row_bytes = region.width * image->bits_per_pixel / 8;
    for (int y = 0; y < region.height; ++y) {
        const unsigned char* row = reinterpret_cast<const unsigned char*>(image->data) + y * image->bytes_per_line;
        for (int byte = 0; byte < row_bytes; ++byte)
            hash = (hash ^ row[byte]) * 1099511628211ull;
    }
    XDestroyImage(image);
    return hash;
}

void send_key(Display* x, KeySym key, bool down)
{
    XTestFakeKeyEvent(x, XKeysymToKeycode(x, key), down ? True : False, CurrentTime);
    XFlush(x);
}

void hold(Display* x, KeySym key, double seconds)
{
    send_key(x, key, true);
    sleep_for(seconds);
    send_key(x, key, false);
}

// Looks until the region's digest is (or, with `differs`, is no longer)
// the one given; the moment of the look that saw it, or a negative one.
double look_until(Display* x, const Region& region, std::uint64_t given, bool differs, double seconds)
{
    for (const double deadline = monotonic_seconds() + seconds;;) {
        const bool matches = digest(x, region) == given;
        const double now = monotonic_seconds();
        if (matches != differs)
            return now;
        if (now > deadline)
            return -1.0;
        sleep_for(LOOK_PAUSE);
    }
}

bool shows(Display* x, const Region& region, std::uint64_t picture, double seconds)
{
    return look_until(x, region, picture, false, seconds) >= 0.0;
}

// Milliseconds from the key going down to the first changed picture, the
// key let go once it is seen; negative when nothing changed.
double key_to_change(Display* x, KeySym key, const Region& region, std::uint64_t before)
{
    const double sent = monotonic_seconds();
    send_key(x, key, true);
    const double seen = look_until(x, region, before, true, NO_CHANGE_AFTER);
    send_key(x, key, false);
    return seen < 0.0 ? -1.0 : 1000.0 * (seen - sent);
}

bool tap_changes(Display* x, KeySym key, const Region& region, std::uint64_t before)
{
    hold(x, key, TAP_DOWN);
    return look_until(x, region, before, true, TAP_SEEN_WITHIN) >= 0.0;
}

struct KeyCase {
    const char* name;
    KeySym key;
    Region watched;
    // Brings back the picture of before the key, given its digest; false
    // when it does not come back.
    std::function<bool(std::uint64_t before)> undo;
};

struct Figures {
    std::vector<double> delays;
    int taps = 0;
    int taps_seen = 0;
};

bool measure(Display* x, const KeyCase& what, int times, std::mt19937& chance, Figures& figures)
{
    // Gaps longer than a refresh and spread over several, so the keys fall
    // at every moment of the program's rhythm.
    std::uniform_real_distribution<double> gap(0.15, 0.4);
    for (int press = 0; press < times; ++press) {
        sleep_for(gap(chance));
        const std::uint64_t before = digest(x, what.watched);
        const double delay = key_to_change(x, what.key, what.watched, before);
        if (delay < 0.0 || !what.undo(before)) {
            std::fprintf(stderr, "key_to_picture: %s: %s\n", what.name,
                         delay < 0.0 ? "the key changed nothing" : "the picture did not come back");
            return false;
        }
        figures.delays.push_back(delay);
    }
    for (int tap = 0; tap < times; ++tap) {
        sleep_for(gap(chance));
        const std::uint64_t before = digest(x, what.watched);
        ++figures.taps;
        if (!tap_changes(x, what.key, what.watched, before))
            continue;
        ++figures.taps_seen;
        if (!what.undo(before)) {
            std::fprintf(stderr, "key_to_picture: %s: the picture did not come back after a tap\n", what.name);
            return false;
        }
    }
    return true;
}

// An X server of the game's screen, on a display number it picks itself;
// DISPLAY names it from then on.
pid_t start_x_server()
{
    int number_pipe[2];
    if (pipe(number_pipe) != 0)
        return -1;
    const pid_t server = start({"Xvfb", "-displayfd", std::to_string(number_pipe[1]), "-screen", "0",
                                "1020x700x24", "-nolisten", "tcp"},
                               "");
    close(number_pipe[1]);
    std::string number;
    char letter = 0;
    while (server > 0 && read(number_pipe[0], &letter, 1) == 1 && letter != '\n')
        number += letter;
    close(number_pipe[0]);
    if (server <= 0 || number.empty())
        return -1;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return server;
}

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    for (const double deadline = monotonic_seconds() + 20.0; monotonic_seconds() < deadline; sleep_for(0.05)) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

bool wait_for(const std::function<bool()>& shown, double seconds)
{
    for (const double deadline = monotonic_seconds() + seconds; monotonic_seconds() < deadline; sleep_for(0.01)) {
        if (shown())
            return true;
    }
    return false;
}

bool window_mapped(Display* x)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    bool mapped = false;
    if (XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) {
        for (unsigned int child = 0; child < count; ++child) {
            XWindowAttributes attributes;
            mapped = mapped || (XGetWindowAttributes(x, children[child], &attributes) &&
                                attributes.map_state == IsViewable);
        }
        XFree(children);
    }
    return mapped;
}

bool measure_key_window(Display* x, const std::string& program, const char* name, int times, std::mt19937& chance,
                        Figures& figures)
{
    const pid_t pid = start({program}, "");
    if (pid <= 0)
        return false;
    bool measured = wait_for([&] { return window_mapped(x); }, 30.0);
    if (measured) {
        sleep_for(1.0);  // its first pictures
        const KeyCase swap = {name, XK_space, WINDOW_PATCH, [](std::uint64_t) { return true; }};
        measured = measure(x, swap, times, chance, figures);
    }
    stop(pid);
    return measured;
}

// The labyrinth's first level from a first run, at rest on the start cell.
bool measure_game(Display* x, const std::string& game, int times, std::mt19937& chance, Figures& pause,
                  Figures& arrow)
{
    const std::string folder = make_scratch_game_folder();
    if (folder.empty())
        return false;
    GameScreen screen;
    screen.x = x;
    const pid_t pid = start({game}, folder);
    bool measured = pid > 0 && wait_for([&] { return screen.title(); }, 60.0);
    if (measured) {
        sleep_for(2.0);  // the fade-in's end
        hold(x, XK_F2, HELD);
        measured = wait_for([&] { return screen.play(); }, 30.0);
        sleep_for(1.0);
    }
    const KeyCase pause_case = {"the game, Space to the pause's veil", XK_space, BOARD_PATCH,
                                [x](std::uint64_t before) {
                                    hold(x, XK_Return, HELD);
                                    return shows(x, BOARD_PATCH, before, 2.0);
                                }};
    const KeyCase arrow_case = {"the game, an arrow at rest to the head's move", XK_Right, HEAD_STRIP,
                                [x](std::uint64_t before) {
                                    hold(x, XK_r, HELD);
                                    return shows(x, HEAD_STRIP, before, 2.0);
                                }};
    measured = measured && measure(x, pause_case, times, chance, pause) && measure(x, arrow_case, times, chance, arrow);
    if (pid > 0)
        stop(pid);
    fs::remove_all(folder);
    return measured;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

void print_row(const char* what, const Figures& figures)
{
    const auto [least, most] = std::minmax_element(figures.delays.begin(), figures.delays.end());
    std::printf("  %-46s %6.1f %7.1f %7.1f    %2d of %d\n", what, *least, median(figures.delays), *most,
                figures.taps_seen, figures.taps);
}

}  // namespace

int main(int argc, char** argv)
{
    const int times = argc > 1 ? std::atoi(argv[1]) : 30;
    const std::string game = argc > 2 ? fs::absolute(argv[2]).string() : GAME_BINARY;
    if (times < 1) {
        std::fprintf(stderr, "usage: key_to_picture [TIMES [GAME]]\n");
        return 2;
    }
    setenv("ALSOFT_DRIVERS", "none", 0);
    const pid_t server = start_x_server();
    Display* x = server > 0 ? XOpenDisplay(nullptr) : nullptr;
    int event_base = 0, error_base = 0, major = 0, minor = 0;
    if (!x || !XTestQueryExtension(x, &event_base, &error_base, &major, &minor)) {
        std::fprintf(stderr, "key_to_picture: no Xvfb with XTEST to run on\n");
        if (server > 0)
            stop(server);
        return 1;
    }
    // With no window manager the keys go to the window under the pointer.
    XWarpPointer(x, None, DefaultRootWindow(x), 0, 0, 0, 0, 510, 350);
    XSetInputFocus(x, PointerRoot, RevertToPointerRoot, CurrentTime);

    std::mt19937 chance(36);
    Figures timer_loop, at_once, pause, arrow;
    const bool measured =
        measure_key_window(x, TIMER_LOOP_WINDOW, "timer_loop_window", times, chance, timer_loop) &&
        measure_key_window(x, AT_ONCE_WINDOW, "at_once_window", times, chance, at_once) &&
        measure_game(x, game, times, chance, pause, arrow);
    XCloseDisplay(x);
    stop(server);
    if (!measured) {
        std::fprintf(stderr, "key_to_picture: a case was not measured; no figures\n");
        return 1;
    }

    std::printf("%s under Xvfb, sound device: %s\n", game.c_str(), std::getenv("ALSOFT_DRIVERS"));
    std::printf("ms from a key sent through XTEST to the first changed picture, %d keys each;\n"
                "then as many taps (down for %.0f ms), counted when they change the picture\n",
                times, 1000 * TAP_DOWN);
    std::printf("  %-46s %6s %7s %7s    %s\n", "", "min", "median", "max", "taps seen");
    print_row("a 60 Hz timer loop, drawn at the next tick", timer_loop);
    print_row("drawn at once on the key's event", at_once);
    print_row("the game, Space to the pause's veil", pause);
    print_row("the game, an arrow at rest to the head's move", arrow);
    return 0;
}
