#include "level_recorder.hpp"

#include <cstdio>

#include "helpers/keys.hpp"
#include "helpers/scoped_swaps.hpp"
#include "play/level_proof.hpp"
#include "play/resets.hpp"
#include "play/steering.hpp"
#include "recording.hpp"

namespace {

constexpr int FRAMES_PER_SECOND = 60;

bool refuse(int level_number, const std::string& why)
{
    std::fprintf(stderr, "level %d: %s\n", level_number, why.c_str());
    return false;
}

}  // namespace

bool record_level(int n, int level_count, const std::string& path)
{
    snake::TinyScreen tiny;
    Recording recording;
    start_recording(recording, VARIANT_LABYRINTH, level_replay_saved_game(n));
    PlayState& play = recording.game.play;

    if (!record_frame(recording, snake::NOTHING) || level != n)
        return refuse(n, "the level file does not hold it");
    expect_now(recording, "composed", {"board", "items_left", "clock_seconds", "head_x", "head_y", "lives", "level"});

    const Route route = plan_route(Board);
    if (route.empty())
        return refuse(n, "the planner finds no route; make the level kinder, or prove it otherwise");
    const std::string moves = route_text(route);

    const long countdown_frames = static_cast<long>(first_try_allowance(n)) * FRAMES_PER_SECOND;
    std::size_t moves_made = 0;
    long clear_frame = 0;
    KeySet held;
    for (long frames_run = 1;; ++frames_run) {
        if (frames_run >= 2 * countdown_frames)
            return refuse(n, "no clear in sight long after the countdown");
        const bool starts_a_move = play.outcome == OUTCOME_NONE && play.step == 0;
        if (starts_a_move)
            held = moves_made < route.size() ? keys({ARROW_KEYS[route[moves_made]].key}) : snake::NOTHING;
        bool closing = false;
        if (play.outcome != OUTCOME_NONE) {
            if (!level_cleared(play))
                return refuse(n, "outcome " + std::to_string(play.outcome) + " after " + std::to_string(moves_made) +
                                     " of the " + std::to_string(route.size()) + " moves of the route " + moves);
            held = banner_keys(play, closing);
            if (closing)
                expect_now(recording, "cleared");
        }
        const bool ran = record_frame(recording, held);
        if (!ran && !(closing && n == level_count))
            return refuse(n, "the loop ended");
        if (starts_a_move && moves_made < route.size()) {
            if (play.step != 1)
                return refuse(n, "move " + std::to_string(moves_made) + " of the route " + moves + " was refused");
            ++moves_made;
        }
        if (clear_frame == 0 && level_cleared(play))
            clear_frame = frames_run;
        if (closing)
            break;
    }
    if (n < level_count)
        expect_now(recording, "next-level");

    const std::string what = "level " + std::to_string(n) + " of media/mapy.txt, from its start to its clear";
    if (!write_and_prove(recording, path, what))
        return false;
    std::printf("level %2d: %3zu moves, cleared in frame %5ld of %5ld (%3ld%% of the countdown at 60 frames a second)\n"
                "          %s\n",
                n, route.size(), clear_frame, countdown_frames, 100 * clear_frame / countdown_frames, moves.c_str());
    return true;
}
