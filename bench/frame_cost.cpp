// What one frame of each variant costs when drawn in software into the
// headless screen, and what its rules cost alone, no picture drawn (and the
// classic of four snakes, three of them the computer's at their hardest):
// the budget behind the frame-by-frame tests and the soak. Prints its figures;
// run it from anywhere: build/bench/frame_cost [frames]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "harness/headless.hpp"
#include "harness/scripted_host.hpp"
#include "play/frame_loop.hpp"

namespace {

// The snake turns in a square so that it moves in every frame and stays
// clear of the classic edge.
const int SQUARE[] = {ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_DOWN, ALLEGRO_KEY_LEFT, ALLEGRO_KEY_UP};

double microseconds_per_frame(const VariantGeometry& geometry, int frames, bool pictured, LineUp line_up = {})
{
    HeadlessPlay game;
    start_play(game, geometry);
    game.play.line_up = line_up;
    for (int frame = 0; frame < frames; ++frame)
        hold_keys(keys({SQUARE[(frame / (3 * geometry.cell_size)) % 4]}));
    // The first frames compose the level and fill the glyph caches.
    run_frames(game, 10);
    int ran = 0;
    const auto start = std::chrono::steady_clock::now();
    while (ran < frames - 10 && (pictured ? run_frame(game.play) : run_frame_unseen(game.play)))
        ++ran;
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::micro>(elapsed).count() / ran;
}

}  // namespace

int main(int argc, char** argv)
{
    const int frames = argc > 1 ? std::atoi(argv[1]) : 2000;
    start_headless_allegro();
    std::printf("%-12s %14s %16s\n", "", "a frame (us)", "its rules (us)");
    for (const VariantGeometry* geometry : {&CLASSIC_GEOMETRY, &LABYRINTH_GEOMETRY})
        std::printf("%-12s %14.1f %16.1f\n", geometry == &CLASSIC_GEOMETRY ? "classic" : "labyrinth",
                    microseconds_per_frame(*geometry, frames, true), microseconds_per_frame(*geometry, frames, false));
    const LineUp four{1, 3, SKILL_HARD};
    std::printf("%-12s %14.1f %16.1f\n", "four snakes", microseconds_per_frame(CLASSIC_GEOMETRY, frames, true, four),
                microseconds_per_frame(CLASSIC_GEOMETRY, frames, false, four));
    stop_headless();
    return 0;
}
