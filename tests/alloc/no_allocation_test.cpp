// The frame loop allocates nothing once it runs. Every malloc of the process
// (the library's as well as ours) goes through the counters below.

#include <gtest/gtest.h>

#include <cstddef>

#include "harness/headless.hpp"
#include "harness/scripted_host.hpp"
#include "play/frame_loop.hpp"

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

static long allocations = 0;

void* malloc(std::size_t size)
{
    ++allocations;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size)
{
    ++allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size)
{
    ++allocations;
    return __libc_realloc(block, size);
}
}

namespace {

// Frames that neither compose a board nor start a new play.
long allocations_in_steady_frames(const VariantGeometry& geometry, const KeySet& held)
{
    HeadlessPlay game;
    start_play(game, geometry);
    // Warm-up: the first frames compose the level and fill the font's
    // glyph caches.
    hold_keys(held, 200);
    run_frames(game, 200);
    hold_keys(held, 400);
    host.samples.reserve(host.samples.size() + 4000);
    const long before = allocations;
    run_frames(game, 400);
    return allocations - before;
}

TEST(NoAllocation, SteadyFramesAllocateNothing)
{
    const KeySet none;
    for (const VariantGeometry& geometry : {CLASSIC_GEOMETRY, LABYRINTH_GEOMETRY}) {
        EXPECT_EQ(allocations_in_steady_frames(geometry, none), 0) << "variant " << geometry.variant;
        EXPECT_EQ(allocations_in_steady_frames(geometry, keys({ALLEGRO_KEY_UP})), 0)
            << "variant " << geometry.variant << " moving";
    }
}

}  // namespace
