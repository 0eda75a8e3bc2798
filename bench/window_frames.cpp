// What a frame of the game costs in the real window, set against the least
// a frame can cost there: a full-screen blit and the flip, presented the
// way the game presents. The frames keep 60 steps a second, so a frame's
// work is measured from its start to its end with every sleep of the
// pacing left out; where it does not fit in the 16.7 ms of a frame, the
// game leaves pictures out to keep its speed, and the pictures shown a
// second tell how many. Measured at 1020 x 700 and again scaled to 1920 x 1080. Also times
// the start-up, from the start of the game's process to its first flip of
// the title, against a bare program that only opens a window and flips.
//
// Needs an X display of at least 1920 x 1080 (the real one, or Xvfb); run
// from anywhere:
//     xvfb-run -s "-screen 0 1920x1080x24" build/bench/window_frames [frames]

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "app/play_setup.hpp"
#include "app/startup.hpp"
#include "host/back_buffer_check.hpp"
#include "host/frame_pacing.hpp"
#include "host/host.hpp"
#include "host/picture_presenter.hpp"
#include "play/frame_loop.hpp"
#include "view/assets.hpp"
#include "window_host.hpp"
#include "world/board.hpp"
#include "world/geometry.hpp"

extern char** environ;

namespace {

using FrameTimes = std::vector<double>;  // milliseconds

constexpr double FRAME_SLOT_MS = 1000.0 / 60.0;

// One step's work, in milliseconds: its whole time less the pacing's
// sleeps.
template <typename Step>
double work_of(Step step)
{
    take_slept_seconds();
    const double start = al_get_time();
    step();
    return 1000.0 * (al_get_time() - start - take_slept_seconds());
}

double percentile(FrameTimes times, int percent)
{
    std::sort(times.begin(), times.end());
    return times[times.size() * percent / 100];
}

// Every floor frame is presented, one after another as fast as they come;
// the game's frames then start on fresh refreshes.
void floor_frames(int frames, FrameTimes& into)
{
    for (int frame = 0; frame < frames; ++frame) {
        into.push_back(work_of([] {
            al_draw_bitmap(screen_background, 0, 0, 0);
            finish_picture();
            host_flip();
        }));
    }
    reset_frame_pacing();
}

// The game's frames and the floor's, taken in turns, so that whatever else
// the machine does weighs on both alike.
struct Comparison {
    FrameTimes floor;
    FrameTimes game;
    double game_seconds = 0.0;
    long game_flips = 0;
};

constexpr int TURNS = 10;

// The arrow that keeps the head on the edge of a rectangle of cells, round
// and round; from inside it, down to the bottom edge.
int arrow_round(int left, int top, int right, int bottom, int col, int row)
{
    if (row == bottom && col > left)
        return ALLEGRO_KEY_LEFT;
    if (col == left && row > top)
        return ALLEGRO_KEY_UP;
    if (row == top && col < right)
        return ALLEGRO_KEY_RIGHT;
    if (col == right && row < bottom)
        return ALLEGRO_KEY_DOWN;
    return ALLEGRO_KEY_DOWN;
}

bool run_frames(PlayState& play, int frames, FrameTimes* work = nullptr)
{
    for (int frame = 0; frame < frames; ++frame) {
        bool ran = true;
        const double took = work_of([&] { ran = run_frame(play); });
        if (work)
            work->push_back(took);
        if (!ran || play.outcome != OUTCOME_NONE) {
            std::fprintf(stderr, "window_frames: the steered snake met an outcome; figures void\n");
            return false;
        }
    }
    return true;
}

bool compare_in_turns(PlayState& play, int frames, Comparison* comparison)
{
    for (int turn = 0; turn < TURNS; ++turn) {
        floor_frames(frames / TURNS, comparison->floor);
        const long flips_before = bench_flips;
        const double start = al_get_time();
        if (!run_frames(play, frames / TURNS, &comparison->game))
            return false;
        comparison->game_seconds += al_get_time() - start;
        comparison->game_flips += bench_flips - flips_before;
    }
    return true;
}

// The classic snake circles a square of 7 x 7 cells around its start on an
// otherwise empty board.
bool measure_classic(int level_count, int frames, Comparison* comparison)
{
    select_variant(CLASSIC_GEOMETRY);
    std::vector<int> trail_x, trail_y;
    PlayState play;
    set_up_play(play, level_count, trail_x, trail_y);
    bench_held_key = [&] {
        return arrow_round(7, 7, 13, 13, column_of_x(play.head_x), row_of_y(play.head_y));
    };
    return run_frames(play, 2 * cell_size) && compare_in_turns(play, frames, comparison);
}

// The labyrinth at its busiest: every cell holds an item or food, except a
// ring round the board's edge on which a body of 64 segments follows the
// head. Nothing is ever taken, so the board stays full, and the clock is
// wound up so that it never runs out.
bool measure_labyrinth(int level_count, int frames, Comparison* comparison)
{
    select_variant(LABYRINTH_GEOMETRY);
    std::vector<int> trail_x, trail_y;
    PlayState play;
    set_up_play(play, level_count, trail_x, trail_y);
    bench_held_key = [] { return 0; };
    if (!run_frames(play, 1))  // composes the level
        return false;

    const int right = BOARD_COLS - 1, bottom = BOARD_ROWS - 1;
    for (int col = 0; col < BOARD_COLS; ++col) {
        for (int row = 0; row < BOARD_ROWS; ++row) {
            const bool ring = col == 0 || row == 0 || col == right || row == bottom;
            const bool way_down = col == START_COL && row >= START_ROW;
            Board[col][row] = ring || way_down ? CELL_EMPTY : (col + row) % 2 ? CELL_ITEM : CELL_FOOD;
        }
    }
    play.length = 64;
    play.clock_seconds = 5999;
    bench_held_key = [&] {
        return arrow_round(0, 0, right, bottom, column_of_x(play.head_x), row_of_y(play.head_y));
    };
    // Round the ring until the body lies stretched out behind the head.
    return run_frames(play, (play.length + BOARD_ROWS - START_ROW) * cell_size) &&
           compare_in_turns(play, frames, comparison);
}

double monotonic_seconds()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Starts a program with the first-flip probe preloaded; the probe writes
// the clock of its first flip into a pipe and ends the process.
bool time_one_start(const char* program, int timed_flip, double* seconds)
{
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        return false;
    std::vector<std::string> settings = {"LD_PRELOAD=" FIRST_FLIP_PROBE,
                                         "GLIDORA_FIRST_FLIP_FD=" + std::to_string(pipe_ends[1]),
                                         "GLIDORA_TIMED_FLIP=" + std::to_string(timed_flip)};
    for (char** entry = environ; *entry; ++entry) {
        if (std::strncmp(*entry, "LD_PRELOAD=", 11) != 0)
            settings.emplace_back(*entry);
    }
    std::vector<char*> env;
    for (std::string& setting : settings)
        env.push_back(setting.data());
    env.push_back(nullptr);
    std::string path = program;
    char* const args[] = {path.data(), nullptr};

    const double started = monotonic_seconds();
    pid_t child;
    const int spawned = posix_spawn(&child, program, nullptr, nullptr, args, env.data());
    close(pipe_ends[1]);
    double flipped = 0.0;
    const bool read_it = spawned == 0 && read(pipe_ends[0], &flipped, sizeof flipped) == sizeof flipped;
    close(pipe_ends[0]);
    if (spawned == 0)
        waitpid(child, nullptr, 0);
    *seconds = flipped - started;
    return read_it;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A busy X server now and then refuses a window; such a start is tried
// again rather than counted.
bool time_start(const char* program, int timed_flip, std::vector<double>& into)
{
    for (int tried = 0; tried < 3; ++tried) {
        double seconds;
        if (time_one_start(program, timed_flip, &seconds)) {
            into.push_back(seconds);
            return true;
        }
    }
    return false;
}

// The game and the bare program in turns.
bool measure_start_up(int runs, double* game_seconds, double* bare_seconds)
{
    std::vector<double> game, bare;
    for (int run = 0; run < runs; ++run) {
        if (!time_start(GAME_BINARY, BACK_BUFFER_TRIAL_FLIPS + 1, game) || !time_start(BARE_WINDOW, 1, bare))
            return false;
    }
    *game_seconds = median(game);
    *bare_seconds = median(bare);
    return true;
}

void print_comparison(const char* what, const Comparison& comparison)
{
    const double floor_ms = percentile(comparison.floor, 50);
    const double game_ms = percentile(comparison.game, 50);
    std::printf("%-36s %6.2f ms (90%%: %6.2f ms)  floor %6.2f ms  %5.3f x the floor  %3.0f %% of a frame"
                "  %4.1f steps, %4.1f pictures a second\n",
                what, game_ms, percentile(comparison.game, 90), floor_ms, game_ms / floor_ms,
                100.0 * game_ms / FRAME_SLOT_MS, comparison.game.size() / comparison.game_seconds,
                comparison.game_flips / comparison.game_seconds);
}

bool measure_both(int level_count, int frames, const char* size)
{
    Comparison classic, labyrinth;
    if (!measure_classic(level_count, frames, &classic) || !measure_labyrinth(level_count, frames, &labyrinth))
        return false;
    std::printf("at %s:\n", size);
    print_comparison("  classic, moving on an empty board", classic);
    print_comparison("  labyrinth, full board, 64 segments", labyrinth);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 600;
    // The game reads media/ below its working directory.
    if (chdir(SOURCE_DIR) != 0 || !std::getenv("DISPLAY")) {
        std::fprintf(stderr, "window_frames: needs the repository at %s and an X display\n", SOURCE_DIR);
        return 1;
    }
    double start_up = 0.0, bare_start = 0.0;
    if (!measure_start_up(7, &start_up, &bare_start)) {
        std::fprintf(stderr, "window_frames: the game or the bare window did not reach its first flip\n");
        return 1;
    }

    int level_count = 0;
    if (!init_game(&level_count))
        return 1;
    std::printf("display %s; medians of %d frames each, the floor (a full-screen blit and the flip,\n"
                "presented as the game presents) measured in turns with them; a frame's work is its\n"
                "time less the pacing's sleeps\n",
                std::getenv("DISPLAY"), frames);
    if (!measure_both(level_count, frames, "1020 x 700"))
        return 1;
    // As the host does before any change of size: the picture may have
    // been drawn straight into the back buffer.
    take_picture_off_back_buffer();
    if (!al_resize_display(display, 1920, 1080) || al_get_display_width(display) != 1920) {
        std::fprintf(stderr, "window_frames: the window cannot be made 1920 x 1080 here\n");
        return 1;
    }
    if (!measure_both(level_count, frames, "1920 x 1080, scaled"))
        return 1;
    std::printf("%-36s %6.3f s  bare window %6.3f s  %5.3f x  (medians of 7)\n", "start-up to the title's first flip",
                start_up, bare_start, start_up / bare_start);
    return 0;
}
