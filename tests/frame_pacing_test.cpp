// Sixty steps a second on every machine: the flips paced as on a 60 Hz
// screen with vsync whatever the screen does, and a machine too slow to
// show every picture leaves pictures out, never slows the game down.

#include <cmath>
#include <vector>

#include "app/title_screen.hpp"
#include "helpers/frames.hpp"
#include "helpers/keys.hpp"
#include "helpers/scoped_swaps.hpp"
#include "host/frame_pacing.hpp"
#include "host/picture_presenter.hpp"
#include "view/assets.hpp"
#include "play/outcomes.hpp"

namespace {

using namespace snake;

constexpr double SLOT = 1.0 / 60.0;
// Far below a refresh, above the rounding of the virtual clock.
constexpr double TIME_EPSILON = 1e-6;

// A machine that draws slowly: every step that draws its whole picture
// pays `seconds` for it, charged at the step's next reading of the clock or
// its next sleep, whichever comes first (a step draws before it rests). A
// frame drawn where nobody looks, and a fade step folded into a later one,
// cost nothing.
struct SlowDrawing {
    long charged = steps_drawn();

    explicit SlowDrawing(double seconds)
    {
        if (seconds <= 0.0)
            return;
        host.on_reading = host.on_wait = [this, seconds] {
            if (steps_drawn() == charged)
                return;
            charged = steps_drawn();
            host.now += seconds;
        };
    }
    ~SlowDrawing() { host.on_reading = host.on_wait = nullptr; }
    SlowDrawing(const SlowDrawing&) = delete;
    SlowDrawing& operator=(const SlowDrawing&) = delete;
};

struct Machine {
    const char* name;
    double refresh_rate;  // 0: no vsync
    double present_cost;
    double drawing_cost;
};

const Machine REFERENCE = {"a 60 Hz screen with vsync", 60.0, 0.0, 0.0};
const Machine SLOW_MACHINES[] = {
    {"presents of 30 ms, vsync", 60.0, 0.030, 0.0},
    {"presents of 30 ms, no vsync", 0.0, 0.030, 0.0},
    {"pictures drawn in 20 ms, vsync", 60.0, 0.0, 0.020},
    {"pictures drawn in 20 ms, no vsync", 0.0, 0.0, 0.020},
};

void use(const Machine& machine)
{
    host.refresh_rate = machine.refresh_rate;
    host.present_cost = machine.present_cost;
}

struct Flip {
    double returned;  // when it returned, the picture on screen
    int head_y;
};

// The classic snake sent up from its start: `count` moving frames, the
// head a pixel higher in each. A hiccup of `stall` seconds (a slow frame
// on a busy machine) can be put after the flip of one of them.
std::vector<Flip> run_classic_up(double refresh_rate, int count, int stalled_frame = -1, double stall = 0.0)
{
    TinyScreen tiny;
    std::vector<Flip> flips;
    HeadlessPlay game;
    start_classic_with_food(game);
    host.refresh_rate = refresh_rate;
    EXPECT_TRUE(frame(game, UP));  // the first move: the pacing's first flip
    int frames_run = 0;
    host.on_flip = [&] {
        flips.push_back({host.now, game.play.head_y});
        if (frames_run == stalled_frame)
            host.now += stall;
    };
    for (frames_run = 1; frames_run <= count; ++frames_run)
        EXPECT_TRUE(frame(game, UP));
    host.on_flip = nullptr;
    return flips;
}

TEST(FramePacing, ASixtyHertzScreenShowsEveryFrameForOneRefresh)
{
    const std::vector<Flip> flips = run_classic_up(60.0, 300);
    ASSERT_EQ(flips.size(), 300u);
    for (std::size_t i = 1; i < flips.size(); ++i) {
        ASSERT_NEAR(flips[i].returned - flips[i - 1].returned, SLOT, TIME_EPSILON) << "flip " << i;
        ASSERT_EQ(flips[i - 1].head_y - flips[i].head_y, 1) << "a pixel a frame";
    }
}

TEST(FramePacing, OnAFastScreenOrWithoutVsyncTheSnakeCoversSixtyPixelsASecond)
{
    for (double refresh_rate : {144.0, 240.0, 0.0}) {
        SCOPED_TRACE(testing::Message() << refresh_rate << " Hz");
        const std::vector<Flip> flips = run_classic_up(refresh_rate, 300);
        ASSERT_EQ(flips.size(), 300u);
        const Flip& first = flips[10];
        const Flip& last = flips.back();
        const double pixels_a_second = (first.head_y - last.head_y) / (last.returned - first.returned);
        EXPECT_NEAR(pixels_a_second, 60.0, 1.0);
        for (std::size_t i = 1; i < flips.size(); ++i) {
            // A flip may wait for the screen's refresh after its own, never
            // come before it.
            const double gap = flips[i].returned - flips[i - 1].returned;
            ASSERT_GT(gap, refresh_rate > 0 ? SLOT - 1.0 / refresh_rate : SLOT - TIME_EPSILON) << "flip " << i;
        }
    }
}

// Frame 100 hangs: the frames after it leave their pictures out until the
// game is back on its refreshes, so the snake is where it would have been.
// A hang beyond a quarter of a second is forgiven instead of made up in a
// rush: the game goes on from where it stood.
TEST(FramePacing, AHangIsCaughtUpByLeavingPicturesOutAndALongOneIsForgiven)
{
    struct Case {
        double stall;
        bool caught_up;
    };
    for (const Case& c : {Case{0.1, true}, Case{1.0, false}}) {
        SCOPED_TRACE(testing::Message() << c.stall << " s");
        const std::vector<Flip> flips = run_classic_up(60.0, 200, 100, c.stall);
        ASSERT_GT(flips.size(), 150u);
        const double run = flips.back().returned - flips.front().returned;
        const double expected = 199 * SLOT + (c.caught_up ? 0.0 : c.stall);
        EXPECT_NEAR(run, expected, SLOT + TIME_EPSILON);
        const std::size_t left_out = 200 - flips.size();
        if (c.caught_up) {
            EXPECT_GE(left_out, 3u);
            EXPECT_LE(left_out, 6u) << "six refreshes went by";
        } else {
            EXPECT_LE(left_out, 1u);
        }
        // Back on the refreshes: a picture each, a pixel apart.
        for (std::size_t i = flips.size() - 60; i < flips.size(); ++i) {
            ASSERT_NEAR(flips[i].returned - flips[i - 1].returned, SLOT, TIME_EPSILON) << "flip " << i;
            ASSERT_EQ(flips[i - 1].head_y - flips[i].head_y, 1) << "flip " << i;
        }
    }
}

// The snake rounds a square three times: 16 moves of cell_size frames a
// lap, at 60 frames a second whatever the machine; the clock counts the
// seconds that really went by.
struct SquareRun {
    double seconds;
    int clock_seconds;
    long pictures;
    int frames;
};

SquareRun round_a_square(const Machine& machine)
{
    TinyScreen tiny;
    HeadlessPlay game;
    start_classic_with_food(game);
    use(machine);
    SlowDrawing drawing(machine.drawing_cost);
    const double started = host.now;
    const long flips_before = host.flips;
    int frames_run = 0;
    for (int lap = 0; lap < 3; ++lap) {
        for (const KeySet& way : {UP, RIGHT, DOWN, LEFT}) {
            frames(game, way, 4 * cell_size);
            frames_run += 4 * cell_size;
        }
    }
    return {host.now - started, game.play.clock_seconds, host.flips - flips_before, frames_run};
}

TEST(FramePacing, TheGameKeepsItsSpeedAndItsClockWhereverItRuns)
{
    for (double refresh_rate : {60.0, 144.0, 0.0}) {
        SCOPED_TRACE(testing::Message() << refresh_rate << " Hz");
        const SquareRun run = round_a_square({"", refresh_rate, 0.0, 0.0});
        EXPECT_NEAR(run.seconds, run.frames * SLOT, 0.1) << "60 frames a second";
        EXPECT_GE(run.clock_seconds, static_cast<int>(run.seconds) - 1);
        EXPECT_LE(run.clock_seconds, static_cast<int>(run.seconds));
        EXPECT_EQ(run.pictures, run.frames);
    }
    for (const Machine& machine : SLOW_MACHINES) {
        SCOPED_TRACE(machine.name);
        const SquareRun run = round_a_square(machine);
        EXPECT_NEAR(run.frames / run.seconds, 60.0, 1.0) << "pixels a second";
        EXPECT_GE(run.clock_seconds, static_cast<int>(run.seconds) - 1);
        EXPECT_LE(run.clock_seconds, static_cast<int>(run.seconds));
        EXPECT_LT(run.pictures, run.frames) << "pictures left out";
        EXPECT_GE(run.pictures, run.frames / 5) << "yet a picture every few refreshes";
    }
}

struct EffectTimes {
    double fade_in;
    double fade_out;
    double transition;
};

// The title with F1 already down when its wait begins, then the board-fill
// transition; in refreshes of 1/60 s. The fade-in's steps rest 20 ms each
// (two refreshes), the fade-out's 10 ms (one), the transition's 1 ms. The
// fade-in is timed from its first picture, which starts the refreshes.
EffectTimes time_the_effects(const Machine& machine, ALLEGRO_BITMAP* target)
{
    ScopedSwap<ALLEGRO_BITMAP*> screen(screen_target, target);
    reset_host();
    use(machine);
    select_variant({0, 0, 0, 0});
    al_destroy_bitmap(screen_background);
    al_set_target_bitmap(screen_target);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    EffectTimes times{};
    double first_picture = 0.0;
    double wait_start = 0.0;
    host.on_flip = [&] {
        if (host.flips == 1)
            first_picture = host.now;
    };
    host.on_poll = [&] { wait_start = host.now; };
    hold_keys(keys({ALLEGRO_KEY_F1}));
    {
        SlowDrawing drawing(machine.drawing_cost);
        run_title_screen(Records{});
    }
    host.on_poll = host.on_flip = nullptr;
    times.fade_in = (wait_start - first_picture) / SLOT;
    times.fade_out = (host.now - wait_start) / SLOT;

    HeadlessPlay game;
    start_labyrinth_on(game);
    use(machine);
    const double transition_start = host.now;
    {
        SlowDrawing drawing(machine.drawing_cost);
        fill_board(game);
    }
    times.transition = (host.now - transition_start) / SLOT;
    reset_host();
    return times;
}

TEST(FramePacing, TheFadesAndTheTransitionKeepTheirLengthOnASlowMachine)
{
    OwnedBitmap one_pixel(al_create_bitmap(1, 1));
    const EffectTimes reference = time_the_effects(REFERENCE, one_pixel.get());
    EXPECT_NEAR(reference.fade_in, 35 * 2, 1.0);
    EXPECT_NEAR(reference.fade_out, 128, 1.0);
    EXPECT_NEAR(reference.transition, 357, 1.0);
    for (const Machine& machine : SLOW_MACHINES) {
        SCOPED_TRACE(machine.name);
        const EffectTimes slow = time_the_effects(machine, one_pixel.get());
        EXPECT_NEAR(slow.fade_in, 35 * 2, 35 * 2 * 0.05);
        EXPECT_NEAR(slow.fade_out, 128, 128 * 0.05);
        EXPECT_NEAR(slow.transition, 357, 357 * 0.05);
    }
}

// The title's picture stays on screen while it waits for a key, so its
// fade-in draws every step on any machine: the picture it ends on is the
// reference's, pixel for pixel.
TEST(FramePacing, TheTitleFadesInToTheSamePictureOnASlowMachine)
{
    std::vector<Pixel> ended_on[3];
    const Machine machines[] = {REFERENCE, SLOW_MACHINES[0], SLOW_MACHINES[2]};
    for (int m = 0; m < 3; ++m) {
        reset_host();
        use(machines[m]);
        select_variant({0, 0, 0, 0});
        al_destroy_bitmap(screen_background);
        al_set_target_bitmap(screen_target);
        al_clear_to_color(al_map_rgb(0, 0, 0));
        host.on_poll = [&] {
            if (host.polls > 1)
                return;
            for (int y = 200; y < 480; y += 7)
                for (int x = 340; x < 690; x += 11)
                    ended_on[m].push_back(screen_pixel(x, y));
        };
        hold_keys(ESCAPE);
        {
            SlowDrawing drawing(machines[m].drawing_cost);
            run_title_screen(Records{});
        }
        host.on_poll = nullptr;
    }
    int lit = 0;
    for (const Pixel& pixel : ended_on[0])
        lit += pixel.r + pixel.g + pixel.b > 60;
    EXPECT_GT(lit, 20) << "the probes need some of the title's picture";
    EXPECT_EQ(ended_on[1], ended_on[0]) << SLOW_MACHINES[0].name;
    EXPECT_EQ(ended_on[2], ended_on[0]) << SLOW_MACHINES[2].name;
    reset_host();
}

// A wait shows the picture drawn last even where its refresh went by
// unseen.
TEST(FramePacing, AWaitShowsThePictureLeftOut)
{
    ALLEGRO_BITMAP* window = al_create_bitmap(DISPLAY_WIDTH, DISPLAY_HEIGHT);
    reset_host();
    host.back_buffer = window;
    host.scramble_on_flip = true;
    const auto fill = [](int r, int g, int b) {
        al_set_target_bitmap(screen_target);
        al_clear_to_color(al_map_rgb(r, g, b));
    };
    start_new_picture(true);
    fill(200, 0, 0);
    show_frame();
    start_new_picture(true);
    fill(0, 200, 0);
    show_frame();
    ASSERT_EQ(host.flips, 2);
    // Hung for a refresh and a half: the next picture is finished too late.
    start_new_picture(true);
    fill(0, 0, 200);
    host.now += 1.5 * SLOT;
    show_frame();
    EXPECT_EQ(host.flips, 2) << "its refresh went by";
    Pixel shown{};
    host.on_flip = [&] { shown = bitmap_pixel(window, 500, 300); };
    begin_wait();
    EXPECT_EQ(host.flips, 3);
    EXPECT_EQ(shown, (Pixel{0, 0, 200})) << "the picture finished last";
    end_wait();
    reset_host();
    al_destroy_bitmap(window);
}

// The wait for Enter is no drawing, however long the player takes: the
// frames after it are measured as before it, and every one is shown.
TEST(FramePacing, EveryFrameAfterAWaitForEnterIsShown)
{
    TinyScreen tiny;
    HeadlessPlay game;
    start_classic_with_food(game, 3, 4);
    place_head(game.play, START_COL, 1);
    bool waited = false;
    host.on_poll = [&] {
        if (game.play.outcome_frames != BANNER_GROWTH_FRAMES || waited)
            return;
        waited = true;
        hold_keys(NOTHING, 500);
        hold_keys(ENTER);
    };
    for (int i = 0; i < 400 && !waited; ++i)
        ASSERT_TRUE(frame(game, UP));
    ASSERT_TRUE(waited) << "the crash's wait for Enter was never reached";
    host.on_poll = nullptr;
    ASSERT_GE(host.idles, 500) << "a long wait";
    const long flips = host.flips;
    frames(game, UP, 60);
    EXPECT_EQ(host.flips - flips, 60) << "the snake moves a pixel a frame, each shown";
}

}  // namespace
