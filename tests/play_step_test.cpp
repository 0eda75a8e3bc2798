// The rules of a step never look at its picture: a play stepped with no
// picture drawn and the same play with a picture drawn at every step reach
// the same state after every step, start the same sounds at the same
// moments and leave the same saved game; and the picture of a state is the
// same whether the steps before it were drawn or not.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "app/saved_game.hpp"
#include "harness/replay.hpp"
#include "helpers/boards.hpp"
#include "helpers/frames.hpp"
#include "helpers/keys.hpp"
#include "helpers/pixels.hpp"
#include "view/play_picture.hpp"
#include "world/fixed_random.hpp"
#include "world/player_files.hpp"
#include "world/progress_file.hpp"

namespace {

using namespace snake;

// An item right of the start cell: one step right clears the level.
const BoardPicture LAST_ITEM_BESIDE_START = {
    ".....................", ".....................", ".....................", ".....................",
    ".....................", ".....................", ".....................", ".....................",
    ".....................", ".....................", ".....................", ".....................",
    ".....................", "..........So.........", ".....................", ".....................",
    ".....................",
};

struct StepPlay {
    const char* what;
    void (*set_up)(HeadlessPlay& game);
    int steps;
};

const StepPlay PLAYS[] = {
    {"a classic play that eats, crashes into the top edge, and the next play after Enter",
     [](HeadlessPlay& game) {
         start_classic_with_food(game, START_COL, 2);
         place_head(game.play, START_COL, 4);
         hold_keys(UP, 300);
         hold_keys(ENTER);
         hold_keys(RIGHT, 60);
     },
     400},
    {"a labyrinth pause, shown, waited through and ended",
     [](HeadlessPlay& game) {
         start_labyrinth_on(game);
         hold_keys(RIGHT, 10);
         hold_keys(SPACE);
         hold_keys(NOTHING, 5);
         hold_keys(ENTER);
         hold_keys(NOTHING, 20);
     },
     60},
    {"a level cleared, its banner, Enter, the board-fill and the next level",
     [](HeadlessPlay& game) {
         start_labyrinth_on(game, LAST_ITEM_BESIDE_START);
         hold_keys(RIGHT);
         hold_keys(NOTHING, 200);
         hold_keys(ENTER);
         hold_keys(NOTHING, 30);
     },
     800},
    {"a life lost to the clock, the gap between its two sounds, Enter and the next attempt",
     [](HeadlessPlay& game) {
         start_labyrinth_on(game);
         game.play.clock_seconds = 1;
         game.play.clock_running = 1;
         hold_keys(NOTHING, 400);
         hold_keys(ENTER);
         hold_keys(NOTHING, 30);
     },
     1000},
    {"a collapse into the body, segment by segment, and its life",
     [](HeadlessPlay& game) {
         start_labyrinth_on(game);
         game.play.length = 4;
         hold_keys(RIGHT, 2 * cell_size);
         hold_keys(DOWN, cell_size);
         hold_keys(LEFT, cell_size);
         hold_keys(UP, 300);
         hold_keys(ENTER);
         hold_keys(NOTHING, 30);
     },
     1200},
    {"the last life lost: the end of the game, confirmed with Enter",
     [](HeadlessPlay& game) {
         start_labyrinth_on(game);
         game.play.lives = 0;
         game.play.clock_seconds = 1;
         game.play.clock_running = 1;
         hold_keys(NOTHING, 400);
         hold_keys(ENTER);
     },
     1000},
};

// A step that flips sleeps to its refresh from one reading of the clock
// fewer than a step that keeps its picture; the virtual clock makes a
// reading half a millisecond long.
const double SAME_MOMENT = ScriptedHost{}.reading_step + 1e-9;

std::string state_of(const HeadlessPlay& game)
{
    std::ostringstream out;
    for (const auto& [field, value] : replay_state(game))
        out << field << '=' << value << ' ';
    out << "stage=" << game.play.stage << " hold=" << game.play.hold_steps;
    return out.str();
}

struct Stepped {
    std::vector<std::string> states;
    std::vector<SampleStart> samples;
    std::string saved_game;
    // The last step that showed a new picture, and that picture.
    int last_shown = -1;
    std::uint64_t last_picture = 0;
};

// The play stepped with a picture drawn at every step, or with none but
// the step `drawn_alone`, which draws its picture whatever was drawn
// before it.
Stepped stepped(const StepPlay& play, bool pictured, int drawn_alone = -1)
{
    HeadlessPlay game;
    restart_fixed_random(1);
    remove_media_file(PROGRESS_FILE_NAME);
    play.set_up(game);
    game.play.checkpoint = save_checkpoint;
    Stepped run;
    for (int i = 0; i < play.steps; ++i) {
        const bool drawn = pictured || i == drawn_alone;
        if (drawn)
            forget_picture_on_screen();
        const long flips = host.flips;
        const bool going_on = drawn ? run_frame(game.play) : run_frame_unseen(game.play);
        run.states.push_back(state_of(game));
        if (drawn && host.flips != flips) {
            run.last_shown = i;
            run.last_picture = digest_of(screen_target);
        }
        if (!going_on)
            break;
    }
    run.samples = host.samples;
    run.saved_game = file_contents(player_file(PROGRESS_FILE_NAME));
    return run;
}

TEST(PlayStep, TheRulesGoTheSameWayWithAndWithoutPictures)
{
    for (const StepPlay& play : PLAYS) {
        SCOPED_TRACE(play.what);
        const Stepped drawn = stepped(play, true);
        ASSERT_GE(drawn.last_shown, 0);
        const Stepped undrawn = stepped(play, false, drawn.last_shown);
        ASSERT_EQ(undrawn.states.size(), drawn.states.size());
        for (std::size_t i = 0; i < drawn.states.size(); ++i)
            ASSERT_EQ(undrawn.states[i], drawn.states[i]) << "step " << i;
        ASSERT_EQ(undrawn.samples.size(), drawn.samples.size());
        for (std::size_t i = 0; i < drawn.samples.size(); ++i) {
            EXPECT_EQ(undrawn.samples[i].sample, drawn.samples[i].sample) << "sample " << i;
            EXPECT_NEAR(undrawn.samples[i].at, drawn.samples[i].at, SAME_MOMENT) << "sample " << i;
        }
        EXPECT_EQ(undrawn.saved_game, drawn.saved_game);
        EXPECT_EQ(undrawn.last_shown, drawn.last_shown);
        EXPECT_EQ(undrawn.last_picture, drawn.last_picture) << "the picture of the last state shown";
    }
}

// The plays reach what they are for: a test of equal runs means little if
// a run never gets there.
TEST(PlayStep, ThePlaysReachTheirStages)
{
    struct Reached {
        const char* what;
        std::string found;
    };
    const auto stage = [](PlayStage s) { return "stage=" + std::to_string(s) + " "; };
    const auto outcome = [](Outcome o) { return "outcome=" + std::to_string(o) + " "; };
    const Reached reached[] = {
        {PLAYS[0].what, outcome(OUTCOME_CRASHED)},    {PLAYS[1].what, stage(STAGE_PAUSED)},
        {PLAYS[2].what, stage(STAGE_BOARD_FILL)},     {PLAYS[3].what, stage(STAGE_TIME_UP_RESTED)},
        {PLAYS[4].what, stage(STAGE_COLLAPSE_RESTED)}, {PLAYS[5].what, outcome(OUTCOME_GAME_END)},
    };
    for (std::size_t p = 0; p < std::size(PLAYS); ++p) {
        SCOPED_TRACE(reached[p].what);
        const Stepped run = stepped(PLAYS[p], false);
        bool found = false;
        for (const std::string& state : run.states)
            found |= state.find(reached[p].found) != std::string::npos;
        EXPECT_TRUE(found) << reached[p].found;
    }
}

}  // namespace
