// What a frame of the game costs in the real window, set against the least
// a frame can cost there: a full-screen blit, the 3 ms spin and the flip.
// The game moves one pixel a frame, so anything a frame costs beyond that
// floor slows the game itself. Also times the start-up, from the start of
// the game's process to its first flip of the title.
//
// Needs an X display (the real one, or Xvfb); run from anywhere:
//     build/bench/window_frames [frames]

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
#include "play/frame_loop.hpp"
#include "play/resets.hpp"
#include "view/assets.hpp"
#include "view/background.hpp"
#include "view/host.hpp"
#include "window_host.hpp"
#include "world/board.hpp"
#include "world/geometry.hpp"

extern char** environ;

namespace {

struct Figure {
    double median_ms;
    double slowest_tenth_ms;  // the 90th percentile
};

Figure figure_of(std::vector<double> frame_ms)
{
    std::sort(frame_ms.begin(), frame_ms.end());
    return {frame_ms[frame_ms.size() / 2], frame_ms[frame_ms.size() * 9 / 10]};
}

// The frame times between the flips recorded from `first_flip` on.
Figure frames_since(std::size_t first_flip)
{
    std::vector<double> frame_ms;
    for (std::size_t i = first_flip + 1; i < bench_flip_times.size(); ++i)
        frame_ms.push_back(1000.0 * (bench_flip_times[i] - bench_flip_times[i - 1]));
    return figure_of(frame_ms);
}

Figure measure_floor(int frames)
{
    const std::size_t first = bench_flip_times.size();
    for (int frame = 0; frame <= frames; ++frame) {
        al_draw_bitmap(screen_background, 0, 0, 0);
        const double start = al_get_time();
        while (al_get_time() <= start + MOVING_FRAME_SPIN) {
        }
        host_flip();
    }
    return frames_since(first);
}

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

bool run_frames(PlayState& play, int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        if (!run_frame(play) || play.outcome != OUTCOME_NONE) {
            std::fprintf(stderr, "window_frames: the steered snake met an outcome; figures void\n");
            return false;
        }
    }
    return true;
}

// The classic snake circles a square of 7 x 7 cells around its start on an
// otherwise empty board.
bool measure_classic(int level_count, int frames, Figure* figure)
{
    select_variant(CLASSIC_GEOMETRY);
    std::vector<int> trail_x, trail_y;
    PlayState play;
    set_up_play(play, level_count, trail_x, trail_y);
    bench_held_key = [&] {
        return arrow_round(7, 7, 13, 13, column_of_x(play.head_x), row_of_y(play.head_y));
    };
    if (!run_frames(play, 2 * cell_size))
        return false;
    const std::size_t first = bench_flip_times.size();
    if (!run_frames(play, frames))
        return false;
    *figure = frames_since(first);
    return true;
}

// The labyrinth at its busiest: every cell holds an item or food, except a
// ring round the board's edge on which a body of 64 segments follows the
// head. Nothing is ever taken, so the board stays full, and the clock is
// wound up so that it never runs out.
bool measure_labyrinth(int level_count, int frames, Figure* figure)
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
    if (!run_frames(play, (play.length + BOARD_ROWS - START_ROW) * cell_size))
        return false;
    const std::size_t first = bench_flip_times.size();
    if (!run_frames(play, frames))
        return false;
    *figure = frames_since(first);
    return true;
}

double monotonic_seconds()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Starts the game with the first-flip probe preloaded; the probe writes the
// clock of the title's first flip into a pipe and ends the process.
bool time_one_start(double* seconds)
{
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        return false;
    std::vector<std::string> settings = {"LD_PRELOAD=" FIRST_FLIP_PROBE,
                                         "GLIDORA_FIRST_FLIP_FD=" + std::to_string(pipe_ends[1])};
    for (char** entry = environ; *entry; ++entry) {
        if (std::strncmp(*entry, "LD_PRELOAD=", 11) != 0)
            settings.emplace_back(*entry);
    }
    std::vector<char*> env;
    for (std::string& setting : settings)
        env.push_back(setting.data());
    env.push_back(nullptr);
    char game_path[] = GAME_BINARY;
    char* const args[] = {game_path, nullptr};

    const double started = monotonic_seconds();
    pid_t child;
    const int spawned = posix_spawn(&child, GAME_BINARY, nullptr, nullptr, args, env.data());
    close(pipe_ends[1]);
    double flipped = 0.0;
    const bool read_it = spawned == 0 && read(pipe_ends[0], &flipped, sizeof flipped) == sizeof flipped;
    close(pipe_ends[0]);
    if (spawned == 0)
        waitpid(child, nullptr, 0);
    *seconds = flipped - started;
    return read_it;
}

bool measure_start_up(int runs, double* median_seconds)
{
    std::vector<double> starts;
    for (int run = 0; run < runs; ++run) {
        double seconds;
        if (!time_one_start(&seconds))
            return false;
        starts.push_back(seconds);
    }
    std::sort(starts.begin(), starts.end());
    *median_seconds = starts[starts.size() / 2];
    return true;
}

void print_frames(const char* what, const Figure& figure, double floor_ms)
{
    std::printf("%-34s %6.2f ms  (90%%: %6.2f ms)  %5.3f x the floor\n", what, figure.median_ms,
                figure.slowest_tenth_ms, figure.median_ms / floor_ms);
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
    double start_up = 0.0;
    if (!measure_start_up(5, &start_up)) {
        std::fprintf(stderr, "window_frames: the game did not reach its title\n");
        return 1;
    }

    int level_count = 0;
    if (!init_game(&level_count))
        return 1;
    select_variant(CLASSIC_GEOMETRY);
    compose_play_background(level_count);
    const Figure floor_before = measure_floor(frames);
    Figure classic, labyrinth;
    if (!measure_classic(level_count, frames, &classic) || !measure_labyrinth(level_count, frames, &labyrinth))
        return 1;
    const Figure floor_after = measure_floor(frames);
    const double floor_ms = (floor_before.median_ms + floor_after.median_ms) / 2;

    std::printf("display %s, medians of %d frames each\n", std::getenv("DISPLAY"), frames);
    std::printf("%-34s %6.2f ms then %.2f ms\n", "floor (blit, 3 ms spin, flip)", floor_before.median_ms,
                floor_after.median_ms);
    print_frames("classic, moving on an empty board", classic, floor_ms);
    print_frames("labyrinth, full board, 64 segments", labyrinth, floor_ms);
    std::printf("%-34s %6.3f s  (median of 5)\n", "start-up to the title's first flip", start_up);
    return 0;
}
