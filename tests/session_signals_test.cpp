// A signal from the desktop session (logout, shutdown, the terminal closed,
// Ctrl+C) ends the game as Esc does, and no wait of the game holds it back.

#include <csignal>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

#include "app/shutdown.hpp"
#include "app/title_screen.hpp"
#include "helpers/frames.hpp"
#include "host/session_signals.hpp"
#include "view/pause.hpp"
#include "view/transition.hpp"
#include "world/player_files.hpp"
#include "world/progress_file.hpp"

namespace {

using namespace snake;

struct SessionSignals : PlayOnATinyScreen {
    void SetUp() override
    {
        forget_session_signals();
        watch_session_signals();
    }
    void TearDown() override
    {
        host.on_poll = nullptr;
        host.on_flip = nullptr;
        forget_session_signals();
    }
};

const int SIGNALS[] = {SIGTERM, SIGHUP, SIGINT};

// The second signal of a kind is tried in a child, which it must kill.
TEST_F(SessionSignals, TheFirstSignalIsNotedAndTheSecondOfItsKindEndsTheProcess)
{
    for (int session_signal : SIGNALS) {
        SCOPED_TRACE(strsignal(session_signal));
        forget_session_signals();
        watch_session_signals();
        EXPECT_FALSE(session_ending());
        std::raise(session_signal);
        EXPECT_TRUE(session_ending());

        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::raise(session_signal);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == session_signal) << "status " << status;
    }
}

// Started under nohup, or in the background by a shell, the game keeps the
// signal ignored.
TEST_F(SessionSignals, ASignalIgnoredAtTheStartStaysIgnored)
{
    for (int session_signal : SIGNALS) {
        SCOPED_TRACE(strsignal(session_signal));
        forget_session_signals();
        std::signal(session_signal, SIG_IGN);
        watch_session_signals();
        std::raise(session_signal);
        EXPECT_FALSE(session_ending());
    }
}

void signal_at_poll(long poll)
{
    host.on_poll = [poll] {
        if (host.polls == poll)
            std::raise(SIGTERM);
    };
}

void signal_at_flip(long flip)
{
    host.on_flip = [flip] {
        if (host.flips == flip)
            std::raise(SIGTERM);
    };
}

// The title as the game runs it, from a screen with no picture yet.
void run_title(std::initializer_list<KeySet> polls)
{
    select_variant({0, 0, 0, 0});
    al_destroy_bitmap(screen_background);
    for (const KeySet& held : polls)
        hold_keys(held);
    run_title_screen(Records{});
}

constexpr int TITLE_FADE_IN_FLIPS = 35;

// A signal during the third poll of a wait: the wait ends before a fourth,
// as it does for Esc, and what would follow it (the title's fade-out, the
// board-fill transition, the next frame) shows nothing more.
TEST_F(SessionSignals, EveryWaitThatPollsEndsAtItsNextKeyTest)
{
    struct Case {
        const char* what;
        std::function<void()> set_up;
        std::function<void()> run;
        long flips;  // from the first poll on
    };
    HeadlessPlay game;
    const Case cases[] = {
        {"the title's wait for F1 or F2, and no fade-out", [] {},
         [] {
             run_title({});
             EXPECT_EQ(variant, VARIANT_NONE);
         },
         TITLE_FADE_IN_FLIPS},
        {"the settings, and the title after them neither fading in nor out", [] {},
         [] {
             run_title({keys({ALLEGRO_KEY_F3})});
             EXPECT_EQ(variant, VARIANT_NONE);
         },
         TITLE_FADE_IN_FLIPS + 1},
        {"the frame loop, one frame after the signal, whose picture is the one before it",
         [&] { start_play(game, LABYRINTH_GEOMETRY); }, [&] { EXPECT_EQ(run_frames(game, 100), 3); }, 2},
        {"the pause, then the frame it paused, which keeps the pause's picture",
         [&] { start_play(game, CLASSIC_GEOMETRY); },
         [&] {
             hold_keys(SPACE);
             EXPECT_EQ(run_frames(game, 100), 1);
         },
         1},
        {"the wait for Enter after a cleared level, then its frame without the board-fill transition",
         [&] {
             start_labyrinth_on(game);
             clear_board();
             frames(game, NOTHING, 79);
             ASSERT_EQ(game.play.outcome, OUTCOME_CLEARED);
         },
         [&] {
             EXPECT_EQ(run_frames(game, 100), 1);
             EXPECT_EQ(level, 2) << "left as Esc leaves it: the next level, its full allowance";
             EXPECT_EQ(game.play.clock_seconds, 100);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget_session_signals();
        watch_session_signals();
        reset_host();
        c.set_up();
        host.polls = host.flips = 0;
        host.poll_budget = TEST_POLL_BUDGET;
        signal_at_poll(3);
        c.run();
        EXPECT_EQ(host.polls, 3);
        EXPECT_FALSE(host.budget_spent);
        EXPECT_EQ(host.flips, c.flips);
    }
}

// The fades and the board-fill transition poll no key: each stops at the
// first step after the signal, so its flip is the last.
TEST_F(SessionSignals, TheWaitsThatPollNothingStopAtTheirNextStep)
{
    struct Case {
        const char* what;
        long signal_flip;
        std::function<void()> run;
        long polls;
    };
    const Case cases[] = {
        {"the title's fade-in", 10, [] { run_title({}); }, 0},
        {"the title's fade-out", TITLE_FADE_IN_FLIPS + 10, [] { run_title({keys({ALLEGRO_KEY_F2})}); }, 1},
        {"the shutdown's fade", 10, [] { fade_to_black(); }, 0},
        {"the shutdown's fade after a signal: none at all", 0,
         [] {
             std::raise(SIGTERM);
             fade_to_black();
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget_session_signals();
        watch_session_signals();
        reset_host();
        signal_at_flip(c.signal_flip);
        c.run();
        EXPECT_EQ(host.flips, c.signal_flip);
        EXPECT_EQ(host.polls, c.polls);
    }
}

// The board-fill is a stage of the play's frame loop: its tiles poll no key
// either, so the signal ends it at its next step, whose frame ends as any
// frame does, with its picture.
TEST_F(SessionSignals, TheBoardFillStopsAtItsNextStep)
{
    forget_session_signals();
    watch_session_signals();
    HeadlessPlay game;
    start_labyrinth_on(game);
    host.polls = host.flips = 0;
    signal_at_flip(10);
    fill_board(game);
    EXPECT_EQ(game.play.stage, STAGE_FRAME) << "cut short at its next step";
    EXPECT_EQ(game.play.scene.fill_tiles, 10);
    EXPECT_EQ(host.flips, 11) << "ten tiles, then the frame's own picture";
    EXPECT_EQ(host.polls, 0);
    EXPECT_FALSE(run_frame(game.play)) << "and the next frame leaves";
}

// The save as Esc writes it, then nothing: no fade, and the bitmaps left to
// the library's own shutdown at exit.
TEST_F(SessionSignals, TheShutdownOfAnEndingSessionOnlySaves)
{
    select_variant(LABYRINTH_GEOMETRY);
    level = 3;
    remove_media_file("stg.txt");
    reset_host();
    std::raise(SIGHUP);
    shutdown_game(4, 71);
    EXPECT_EQ(file_contents(player_file(PROGRESS_FILE_NAME)), "3 4 71 ");
    EXPECT_EQ(host.flips, 0);
    EXPECT_NE(sprites, nullptr);
    EXPECT_NE(screen_background, nullptr);
}

}  // namespace
