// A frame whose picture is on screen already draws and shows nothing; the
// steps, the sounds and their moments stay as they were. Each scripted play
// runs twice: once as the reference, every frame drawn and flipped (the
// picture on screen forgotten before each frame), and once as the game
// plays. The game must show exactly the reference's pictures, at the same
// moments, with the repeats left out.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "harness/replay.hpp"
#include "helpers/frames.hpp"
#include "helpers/keys.hpp"
#include "helpers/pixels.hpp"
#include "view/assets.hpp"
#include "view/play_picture.hpp"
#include "world/fixed_random.hpp"
#include "world/settings.hpp"

namespace {

using namespace snake;

// A step that keeps its picture sleeps to the refresh as the pacing knows
// it, from a reading of the clock just after the first flip; a flip
// returns at the refresh itself. They are the same moment but for that one
// reading, which the virtual clock makes half a millisecond long.
const double SAME_MOMENT = ScriptedHost{}.reading_step + 1e-9;

std::uint64_t digest_of_record(const PictureRecord& record)
{
    std::uint64_t digest = 1469598103934665603ull;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    for (std::size_t i = 0; i < sizeof record; ++i)
        digest = (digest ^ bytes[i]) * 1099511628211ull;
    return digest;
}

std::string state_of(const HeadlessPlay& game)
{
    std::ostringstream out;
    for (const auto& [field, value] : replay_state(game))
        out << field << '=' << value << ' ';
    return out.str();
}

struct Shown {
    std::uint64_t picture;
    double at;
};

struct FrameSeen {
    double started_at;
    std::uint64_t record;
    std::uint64_t picture;  // on screen_target after the frame
    std::string state;
};

struct PlayRun {
    std::vector<FrameSeen> frames;
    std::vector<Shown> shown;
    std::vector<SampleStart> samples;
    int left_out = 0;  // frames that flipped nothing
};

// Runs the frames the script holds (at most `frames`), the play already set
// up and its script laid.
PlayRun run_play(HeadlessPlay& game, int frames, bool every_frame_drawn)
{
    PlayRun run;
    host.on_flip = [&] { run.shown.push_back({digest_of(screen_target), host.now}); };
    host.on_poll = [&] {
        if (every_frame_drawn)
            forget_picture_on_screen();
    };
    for (int i = 0; i < frames && !host.script.empty(); ++i) {
        const double started_at = host.now;
        const long flips = host.flips;
        if (run_frames(game, 1) != 1)
            break;
        run.left_out += host.flips == flips;
        const PictureRecord& record = last_picture_record();
        run.frames.push_back(
            {started_at, digest_of_record(record), digest_of(screen_target), state_of(game)});
    }
    run.samples = host.samples;
    host.on_flip = nullptr;
    host.on_poll = nullptr;
    return run;
}

struct ScriptedPlay {
    const char* what;
    void (*set_up)(HeadlessPlay& game);
    int frames;
    int left_out_at_least;
};

// An item right of the start cell, on the open board.
const BoardPicture ITEM_BESIDE_START = {
    "o...................o", ".....................", ".....................", ".....................",
    ".....................", ".....................", ".....................", ".....................",
    ".....................", ".....................", ".....................", ".....................",
    ".....................", "..........So.........", ".....................", ".....................",
    ".....................",
};

const ScriptedPlay PLAYS[] = {
    {"the labyrinth at rest",
     [](HeadlessPlay& game) {
         start_labyrinth_on(game);
         hold_keys(NOTHING, 90);
     },
     91, 85},
    {"the labyrinth at rest, its clock ticking between and across its seconds",
     [](HeadlessPlay& game) {
         start_labyrinth_on(game);
         hold_keys(RIGHT);
         hold_keys(NOTHING, 200);
     },
     201, 150},
    {"an item picked up, its count changed",
     [](HeadlessPlay& game) {
         start_labyrinth_on(game, ITEM_BESIDE_START);
         hold_keys(RIGHT);
         hold_keys(NOTHING, 60);
     },
     61, 15},
    {"a life lost to the clock, its display, Enter and the next attempt",
     [](HeadlessPlay& game) {
         start_labyrinth_on(game);
         game.play.clock_seconds = 2;
         game.play.clock_running = 1;
         hold_keys(NOTHING, 400);
         hold_keys(ENTER);
         hold_keys(NOTHING, 30);
     },
     431, 100},
    {"a classic crash, its banner growing, Enter and the next play",
     [](HeadlessPlay& game) {
         start_classic_with_food(game, 3, 4);
         place_head(game.play, START_COL, 1);
         hold_keys(UP, 130);
         hold_keys(ENTER);
         hold_keys(NOTHING, 30);
     },
     161, 20},
    {"the pause shown and ended",
     [](HeadlessPlay& game) {
         start_labyrinth_on(game);
         hold_keys(NOTHING, 10);
         hold_keys(SPACE);
         hold_keys(NOTHING, 3);
         hold_keys(ENTER);
         hold_keys(NOTHING, 20);
     },
     31, 25},
    {"the sound turned off at rest, its sign shown for a moment",
     [](HeadlessPlay& game) {
         start_labyrinth_on(game);
         // Off, whichever way the play before left it.
         settings.muted = 0;
         hold_keys(NOTHING, 10);
         tap_keys(keys({ALLEGRO_KEY_M}));
         hold_keys(NOTHING, 130);
     },
     140, 110},
    {"the classic before its first key, then its first moves",
     [](HeadlessPlay& game) {
         start_classic_with_food(game, 3, 4);
         hold_keys(NOTHING, 60);
         hold_keys(UP, 20);
     },
     80, 55},
};

// The food's generator as a fresh program finds it: a classic food placed
// anew falls on the same cell in both runs.
PlayRun played(const ScriptedPlay& play, bool every_frame_drawn)
{
    HeadlessPlay game;
    restart_fixed_random(1);
    play.set_up(game);
    return run_play(game, play.frames, every_frame_drawn);
}

TEST(PictureRecord, OnlyChangedPicturesAreShownAndEveryStepKeepsItsMoment)
{
    for (const ScriptedPlay& play : PLAYS) {
        SCOPED_TRACE(play.what);
        const PlayRun reference = played(play, true);
        const PlayRun run = played(play, false);
        ASSERT_EQ(run.frames.size(), reference.frames.size());
        for (std::size_t i = 0; i < run.frames.size(); ++i) {
            ASSERT_EQ(run.frames[i].state, reference.frames[i].state) << "frame " << i;
            ASSERT_NEAR(run.frames[i].started_at, reference.frames[i].started_at, SAME_MOMENT) << "frame " << i;
        }
        ASSERT_EQ(run.samples.size(), reference.samples.size());
        for (std::size_t i = 0; i < run.samples.size(); ++i) {
            EXPECT_EQ(run.samples[i].sample, reference.samples[i].sample);
            EXPECT_NEAR(run.samples[i].at, reference.samples[i].at, SAME_MOMENT) << "sample " << i;
        }
        // Every picture of the reference is shown at its moment, but for
        // those that repeat the picture on screen.
        std::size_t next = 0;
        std::uint64_t on_screen = 0;
        for (const Shown& shown : reference.shown) {
            if (next < run.shown.size() && run.shown[next].picture == shown.picture) {
                EXPECT_NEAR(run.shown[next].at, shown.at, SAME_MOMENT) << "picture " << next;
                on_screen = shown.picture;
                ++next;
                continue;
            }
            ASSERT_EQ(shown.picture, on_screen) << "a new picture left out after " << next << " shown";
        }
        EXPECT_EQ(next, run.shown.size()) << "a picture the reference does not show";
        EXPECT_EQ(reference.left_out, 0);
        EXPECT_GE(run.left_out, play.left_out_at_least);
    }
}

// The picture is drawn from its record alone: frames whose records are
// equal, in every scripted play and in two recorded plays, each drawn in
// full, must have drawn the same picture.
TEST(PictureRecord, FramesOfEqualRecordsDrawEqualPictures)
{
    std::map<std::uint64_t, std::uint64_t> picture_of_record;
    int repeated_records = 0;
    const auto hold = [&](const PlayRun& run, const std::string& what) {
        for (std::size_t i = 0; i < run.frames.size(); ++i) {
            const FrameSeen& frame = run.frames[i];
            const auto [known, fresh] = picture_of_record.emplace(frame.record, frame.picture);
            repeated_records += !fresh;
            EXPECT_EQ(known->second, frame.picture) << what << ", frame " << i << ": " << frame.state;
        }
    };
    for (const ScriptedPlay& play : PLAYS)
        hold(played(play, true), play.what);
    for (const std::string& name : {std::string(CLASSIC_REPLAY_NAME), level_replay_name(1)}) {
        std::vector<std::string> problems;
        const Replay replay = read_replay(replay_dir() + "/" + name, problems);
        ASSERT_TRUE(problems.empty()) << name;
        HeadlessPlay game;
        start_replay(game, replay);
        queue_replay_keys(replay);
        hold(run_play(game, 100'000, true), name);
    }
    EXPECT_GT(repeated_records, 500) << "the plays rest, so records repeat";
}

// One value of the heads-up display changed alone, the play at rest: the
// next frame shows a new picture.
TEST(PictureRecord, OneValueOfTheDisplayChangedAloneIsShown)
{
    struct Case {
        const char* what;
        bool labyrinth;
        void (*change)(PlayState& play);
    };
    const Case cases[] = {
        {"the clock's seconds", true, [](PlayState& play) { --play.clock_seconds; }},
        {"the clock's colour", true, [](PlayState& play) { play.clock_running = 1; }},
        {"the lives", true, [](PlayState& play) { --play.lives; }},
        {"the level's caption", true, [](PlayState&) { ++level; }},
        {"the count of items", true, [](PlayState&) { Board[5][5] = CELL_ITEM; }},
        {"the count of food", true, [](PlayState&) { Board[5][5] = CELL_FOOD; }},
        {"the classic clock", false, [](PlayState& play) { ++play.clock_seconds; }},
        {"the classic length", false, [](PlayState& play) { ++play.length; }},
        {"the sound's sign", true, [](PlayState&) { tap_keys(keys({ALLEGRO_KEY_M})); }},
    };
    const Settings before = settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessPlay game;
        if (c.labyrinth) {
            start_labyrinth_on(game);
        } else {
            start_classic_with_food(game, 3, 4);
        }
        frames(game, NOTHING, 5);
        const long flips = host.flips;
        frames(game, NOTHING, 5);
        ASSERT_EQ(host.flips, flips) << "the picture at rest is kept";
        const std::uint64_t picture = digest_of(screen_target);
        c.change(game.play);
        ASSERT_TRUE(frame(game));
        EXPECT_EQ(host.flips, flips + 1);
        EXPECT_NE(digest_of(screen_target), picture);
    }
    settings = before;
}

}  // namespace
