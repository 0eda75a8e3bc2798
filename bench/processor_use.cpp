// How much of a processor core the game takes in each state a player leaves
// it in, set against the floor: a program that draws one full-screen
// picture and flips 60 times a second, sleeping in between
// (floor_window). A share is the processor time of the whole process, every
// thread counted (the software rasteriser's too), over the wall time it was
// taken in. Also times the fade-out from F1 to the first frame of play.
//
// Starts the real game from a scratch copy of media/, presses its keys with
// xdotool and reads the screen to know when a state is reached. The game
// gets no sound device unless ALSOFT_DRIVERS says otherwise: a silent one
// (ALSOFT_DRIVERS=null) adds the sound library's own threads, which mix
// and poll in every state, whatever the game does. A PulseAudio server
// that answers comes before either (Allegro asks it first), whatever the
// first line says. Needs an X display of the window's size:
//     xvfb-run -s "-screen 0 1020x700x24" build/bench/processor_use [GAME]

#include "game_run.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double MEASURED_SECONDS = 5.0;
constexpr double SLOT = 1.0 / 60.0;

// Processor seconds of a process so far, all its threads.
double processor_seconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t after_name = line.rfind(')');
    if (after_name == std::string::npos)
        return 0.0;
    std::istringstream fields(line.substr(after_name + 2));
    std::string field;
    // From the state (field 3) on: user time is field 14, system time 15.
    for (int number = 3; number < 14; ++number)
        fields >> field;
    double user = 0.0, system = 0.0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Percent of one core over the next few seconds.
double share(pid_t pid)
{
    const double cpu_before = processor_seconds(pid);
    const double wall_before = monotonic_seconds();
    sleep_for(MEASURED_SECONDS);
    const double cpu = processor_seconds(pid) - cpu_before;
    return 100.0 * cpu / (monotonic_seconds() - wall_before);
}

struct Figures {
    double floor[2] = {0.0, 0.0};
    double title = 0.0;
    double classic_ready = 0.0;
    double classic_moving = 0.0;
    double classic_waiting = 0.0;
    double labyrinth_resting = 0.0;
    double labyrinth_ticking = 0.0;
    double paused = 0.0;
    double fade_out = 0.0;
};

bool measure_floor(const std::string& floor_window, double* figure)
{
    const pid_t floor = start({floor_window}, "");
    if (floor <= 0)
        return false;
    sleep_for(2.0);
    *figure = share(floor);
    kill(floor, SIGTERM);
    waitpid(floor, nullptr, 0);
    return true;
}

// The title's wait, F1, the classic snake on its start cell before the
// first key, sent up, its crash and the wait for Enter after it.
bool measure_classic(const std::string& game, const std::string& folder, const GameScreen& screen, Figures& figures)
{
    const pid_t pid = start({game}, folder);
    if (pid <= 0 || !wait_for([&] { return screen.title(); }, 60.0))
        return false;
    sleep_for(2.0);  // the fade-in's end
    figures.title = share(pid);

    key("keydown", "F1");
    const double pressed = monotonic_seconds();
    if (!wait_for([&] { return screen.play(); }, 30.0))
        return false;
    figures.fade_out = monotonic_seconds() - pressed;
    key("keyup", "F1");

    sleep_for(1.0);
    figures.classic_ready = share(pid);
    key("keydown", "Up");
    sleep_for(1.0);
    figures.classic_moving = share(pid);
    key("keyup", "Up");
    if (!wait_for([&] { return screen.crash_banner(); }, 30.0))
        return false;
    sleep_for(2.0);  // the banner's growth
    figures.classic_waiting = share(pid);
    tap("Escape");
    return ended(pid, 20.0);
}

// F2, the labyrinth's first level at rest before any key (its clock
// stopped), at rest one cell further (its clock running), then paused.
bool measure_labyrinth(const std::string& game, const std::string& folder, const GameScreen& screen, Figures& figures)
{
    fs::remove(folder + "/media/stg.txt");  // the classic run's save
    const pid_t pid = start({game}, folder);
    if (pid <= 0 || !wait_for([&] { return screen.title(); }, 60.0))
        return false;
    sleep_for(2.0);
    tap("F2");
    if (!wait_for([&] { return screen.play(); }, 30.0))
        return false;
    sleep_for(1.0);
    figures.labyrinth_resting = share(pid);
    tap("Right");
    sleep_for(1.5);
    figures.labyrinth_ticking = share(pid);
    tap("space");
    sleep_for(0.5);
    figures.paused = share(pid);
    tap("Escape");
    sleep_for(0.2);
    tap("Escape");
    return ended(pid, 20.0);
}

void print_row(const char* what, double game, double floor)
{
    std::printf("  %-34s %6.1f %%   %5.2f x the floor\n", what, game, game / floor);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string game = argc > 1 ? fs::absolute(argv[1]).string() : GAME_BINARY;
    setenv("ALSOFT_DRIVERS", "none", 0);
    GameScreen screen;
    screen.x = XOpenDisplay(nullptr);
    if (!screen.x) {
        std::fprintf(stderr, "processor_use: needs an X display (xvfb-run -s \"-screen 0 1020x700x24\")\n");
        return 1;
    }
    const std::string folder = make_scratch_game_folder();
    if (folder.empty())
        return 1;

    Figures figures;
    bool measured = measure_floor(FLOOR_WINDOW, &figures.floor[0]);
    measured = measured && measure_classic(game, folder, screen, figures);
    measured = measured && measure_labyrinth(game, folder, screen, figures);
    measured = measured && measure_floor(FLOOR_WINDOW, &figures.floor[1]);
    fs::remove_all(folder);
    if (!measured) {
        std::fprintf(stderr, "processor_use: a state was not reached; no figures\n");
        return 1;
    }

    const double floor = (figures.floor[0] + figures.floor[1]) / 2;
    std::printf("%s on display %s, sound device: %s; percent of one core over %.0f s in each state\n",
                game.c_str(), std::getenv("DISPLAY"), std::getenv("ALSOFT_DRIVERS"), MEASURED_SECONDS);
    std::printf("  %-34s %6.1f %%   (%.1f %% before the game, %.1f %% after)\n", "floor: a picture flipped 60/s",
                floor, figures.floor[0], figures.floor[1]);
    print_row("title, waiting for a key", figures.title, floor);
    print_row("classic, before the first key", figures.classic_ready, floor);
    print_row("classic, moving", figures.classic_moving, floor);
    print_row("classic, waiting after the crash", figures.classic_waiting, floor);
    print_row("labyrinth, at rest", figures.labyrinth_resting, floor);
    print_row("labyrinth, at rest, clock running", figures.labyrinth_ticking, floor);
    print_row("labyrinth, paused", figures.paused, floor);
    std::printf("  %-34s %6.3f s   (129 refreshes at 60 Hz: %.3f s)\n", "F1 to the first frame of play",
                figures.fade_out, 129 * SLOT);
    XCloseDisplay(screen.x);
    return 0;
}
