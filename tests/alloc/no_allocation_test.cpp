// The frame loop allocates nothing once it runs. Every malloc of the process
// (the library's as well as ours) goes through the counters below.

#include <allegro5/allegro_font.h>
#include <gtest/gtest.h>

#include <cstddef>

#include "harness/headless.hpp"
#include "harness/scripted_host.hpp"
#include "helpers/computer_sights.hpp"
#include "helpers/languages.hpp"
#include "play/frame_loop.hpp"
#include "view/assets.hpp"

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

// The fonts cache each glyph the first time it is drawn: the library's
// one-time work, done here for every character the display can show.
void warm_glyph_caches()
{
    for (ALLEGRO_FONT* font : {font_small, font_medium, font_large})
        al_draw_text(font, al_map_rgb(0, 0, 0), 0, 0, 0, "0123456789:- Poziom");
}

// Frames that neither compose a board nor start a new play: a classic snake
// heading up from row 13 reaches the edge after 13 moves of 39 frames.
long allocations_in_steady_frames(const VariantGeometry& geometry, const KeySet& held)
{
    HeadlessPlay game;
    start_play(game, geometry);
    warm_glyph_caches();
    // The first frame composes the labyrinth's level.
    hold_keys(held, 50);
    run_frames(game, 50);
    hold_keys(held, 400);
    host.samples.reserve(host.samples.size() + 4000);
    host.slept_until.reserve(host.slept_until.size() + 1000);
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

// The level caption is looked up in the catalog every frame; gettext keeps
// what it found, so only the first lookup costs memory.
TEST(NoAllocation, SteadyFramesInEnglishAllocateNothing)
{
    const snake::SpokenLanguage english("en");
    EXPECT_EQ(allocations_in_steady_frames(LABYRINTH_GEOMETRY, keys({ALLEGRO_KEY_UP})), 0);
}

// A computer snake decides at every one of its cell boundaries, inside the
// frame: its searches work in what it has on the stack.
TEST(NoAllocation, ComputerDecisionsAllocateNothing)
{
    std::mt19937 random(38);
    ComputerSight sights[20];
    for (ComputerSight& sight : sights)
        sight = snake::random_sight(random, 120);
    const long before = allocations;
    for (const ComputerSight& sight : sights)
        for (ComputerSkill skill : {SKILL_EASY, SKILL_NORMAL, SKILL_HARD}) {
            ComputerMind mind;
            start_computer_mind(mind, sight.self);
            computer_turn(sight, skill, mind);
        }
    EXPECT_EQ(allocations - before, 0);
}

}  // namespace
