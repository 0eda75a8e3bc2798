/*
 * Records a classic play from its first frame to the start of the next one, choosing the keys
 * frame by frame from the live play state. The snake is steered to its food until it is long
 * enough, then left without keys until it crashes, and the banner is closed. Expectations are
 * noted at the start, the crash and the restart before the recording is written and proved.
 */
#include "classic_recorder.hpp"

#include <cstdio>

#include "helpers/keys.hpp"
#include "helpers/scoped_swaps.hpp"
#include "helpers/seeker.hpp"
#include "recording.hpp"

namespace {

// Enough food for the body to turn a few corners behind the head.
constexpr int PIECES_TO_EAT = 5;

// Far more than the play needs: a snake that stops finding its food is a
// fault, not a long play.
constexpr long MOST_FRAMES = 60L * 60 * 5;

// Returns false so that a caller can report and give up in one statement.
bool refuse(const std::string& why)
{
    std::fprintf(stderr, "classic: %s\n", why.c_str());
    return false;
}

}  // namespace

bool record_classic(const std::string& path)
{
    snake::TinyScreen tiny;
    Recording recording;
    start_recording(recording, VARIANT_CLASSIC);
    PlayState& play = recording.game.play;

    if (!record_frame(recording, snake::NOTHING))
        return refuse("the loop ended in the first frame");
    expect_now(recording, "started", {"board", "head_x", "head_y", "length", "clock_seconds"});

    long crash_frame = 0;
    int clock_at_crash = 0;
    // Counts the frames already recorded, the first one above included, so it is never 0 and
    // crash_frame can use 0 for "no crash yet".
    for (long frames_run = 1;; ++frames_run) {
        if (frames_run >= MOST_FRAMES)
            return refuse("no crash in sight after " + std::to_string(frames_run) + " frames");
        KeySet held;
        bool closing = false;
        if (play.outcome != OUTCOME_NONE) {
            if (crash_frame == 0) {
                crash_frame = frames_run;
                // Taken once, when the crash is first seen, because the clock runs on under the
                // banner.
                clock_at_crash = play.clock_seconds;
            }
            if (play.length < PIECES_TO_EAT)
                return refuse("crashed after " + std::to_string(play.length) + " pieces");
            held = banner_keys(play, closing);
            // Noted before the closing frame is recorded, as that frame starts the next play.
            if (closing)
                expect_now(recording, "crashed");
        } else if (play.step == 0 && play.length < PIECES_TO_EAT) {
            const int d = snake::first_step_to_nearest_target(play);
            // With no step to take, the frame is recorded with no key held.
            if (d >= 0)
                held.set(snake::STEER_DIRECTIONS[d].key);
        }
        if (!record_frame(recording, held))
            return refuse("the loop ended");
        if (closing)
            break;
    }
    expect_now(recording, "restarted");

    if (!write_and_prove(recording, path, "a classic play to its crash, then the next play begins"))
        return false;
    std::printf("classic: %d pieces eaten, crashed in frame %ld with the clock at %d s\n", PIECES_TO_EAT, crash_frame,
                clock_at_crash);
    return true;
}
