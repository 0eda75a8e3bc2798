// How quickly the game goes into the level editor and out of it, and ends:
// F4 on the title to the list of sets on screen, Esc on the list (from its
// release) to the title on screen, and Esc on the title to the end of the process. That
// last takes the title's fade-out of 128 refreshes and the shutdown's fade
// of 55 (3.050 s at 60 Hz, the last of it over a screen already black to
// the eye); what it takes beyond them is the time from the last picture to
// the process's end.
//
// Starts the real game from a scratch copy of media/, presses its keys with
// xdotool (each time from the moment xdotool is started: a few
// milliseconds more than the game's own) and reads the screen; no sound device unless ALSOFT_DRIVERS or a
// PulseAudio server that answers says otherwise. Needs an X display of the
// window's size:
//     xvfb-run -s "-screen 0 1020x700x24" build/bench/ways_in_and_out [RUNS [GAME]]

#include <signal.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "game_run.hpp"

namespace {

namespace fs = std::filesystem;

constexpr double FADES_SECONDS = (128 + 55) / 60.0;

struct Run {
    double f4_to_list = 0.0;
    double list_to_title = 0.0;
    double escape_to_end = 0.0;
};

bool measure(const std::string& game, const std::string& folder, const GameScreen& screen, Run& run)
{
    const pid_t pid = start({game}, folder);
    if (pid <= 0)
        return false;
    bool reached = wait_for([&] { return screen.title(); }, 20.0);
    // The title's fade-in is over before a key is pressed.
    sleep_for(1.5);
    double pressed = monotonic_seconds();
    key("keydown", "F4");
    reached = reached && wait_for([&] { return screen.editor_panels(); }, 20.0);
    run.f4_to_list = monotonic_seconds() - pressed;
    key("keyup", "F4");
    sleep_for(0.5);
    // Leaving the editor, the title waits for Esc to be let go.
    key("keydown", "Escape");
    sleep_for(0.05);
    pressed = monotonic_seconds();
    key("keyup", "Escape");
    reached = reached && wait_for([&] { return screen.title() && !screen.editor_panels(); }, 20.0);
    run.list_to_title = monotonic_seconds() - pressed;
    sleep_for(1.5);
    pressed = monotonic_seconds();
    key("keydown", "Escape");
    reached = reached && ended(pid, 20.0);
    key("keyup", "Escape");
    run.escape_to_end = monotonic_seconds() - pressed;
    if (!reached) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    return reached;
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 3;
    const std::string game = argc > 2 ? fs::absolute(argv[2]).string() : GAME_BINARY;
    setenv("ALSOFT_DRIVERS", "none", 0);
    GameScreen screen;
    screen.x = XOpenDisplay(nullptr);
    if (!screen.x) {
        std::fprintf(stderr, "ways_in_and_out: needs an X display (xvfb-run -s \"-screen 0 1020x700x24\")\n");
        return 1;
    }
    const std::string folder = make_scratch_game_folder();
    if (folder.empty())
        return 1;

    std::printf("%s on display %s, sound device: %s; seconds, the screen looked at every 2 ms\n", game.c_str(),
                std::getenv("DISPLAY"), std::getenv("ALSOFT_DRIVERS"));
    std::printf("  %-4s %12s %14s %12s %26s\n", "run", "F4 to list", "Esc to title", "Esc to end",
                "end after the last picture");
    int measured = 0;
    for (int i = 1; i <= runs; ++i) {
        Run run;
        if (!measure(game, folder, screen, run)) {
            std::fprintf(stderr, "ways_in_and_out: run %d: a screen was not reached\n", i);
            continue;
        }
        ++measured;
        std::printf("  %-4d %12.3f %14.3f %12.3f %26.3f\n", i, run.f4_to_list, run.list_to_title,
                    run.escape_to_end, run.escape_to_end - FADES_SECONDS);
    }
    fs::remove_all(folder);
    XCloseDisplay(screen.x);
    return measured == runs ? 0 : 1;
}
