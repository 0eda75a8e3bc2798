#pragma once

#include "world/input_record.hpp"
#include "world/play_state.hpp"
#include "world/step_asks.hpp"

// The banner grows for this many frames; then the loop waits for Enter,
// except after a lost life, whose display lasts past LIFE_DISPLAY_FRAMES.
constexpr int BANNER_GROWTH_FRAMES = 80;
constexpr int LIFE_DISPLAY_FRAMES = 250;

// Each frame of the collapse lasts at least 0.05 s, so the shrinking is
// seen segment by segment: three steps of the 60 a second, for which the
// frame holds its picture before it goes on; and the time-up sound sounds
// alone for 0.1 s, six steps, before the life-lost sound.
constexpr int COLLAPSE_REST_STEPS = 3;
constexpr int TIME_UP_GAP_STEPS = 6;

void freeze_snake(Snake& snake);
void test_key_collision(PlayState& play, const InputRecord& input);
// A classic head into anything but an empty cell or food, or off a board
// whose edges are walls.
void test_classic_collision(Snake& snake, bool open);
void crash_classic(PlayState& play, StepAsks& asks);
// The labyrinth's outcome of this frame. True where a collapse has just
// shrunk by a segment: the frame then rests before collapse_rested goes on.
bool update_outcome(PlayState& play, StepAsks& asks);
void collapse_rested(PlayState& play, StepAsks& asks);
// One frame more of the outcome's banner, as the picture shows it.
void grow_banner(PlayState& play);
// The lives at an outcome: a cleared level's extra life, a crash's or a
// time-up's lost one. True where the time-up sound must sound alone for
// its gap first: the frame then rests before life_lost goes on.
bool update_lives(PlayState& play, StepAsks& asks);
void life_lost(PlayState& play, StepAsks& asks);
