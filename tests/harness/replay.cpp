#include "harness/replay.hpp"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "play/frame_loop.hpp"
#include "play/resets.hpp"
#include "world/board.hpp"
#include "world/fixed_random.hpp"
#include "world/geometry.hpp"
#include "world/progress_file.hpp"
#include "world/settings.hpp"

#ifndef GLIDORA_SOURCE_DIR
#error "the replays live in the source tree: GLIDORA_SOURCE_DIR"
#endif

namespace {

namespace fs = std::filesystem;

std::uint32_t board_checksum()
{
    // FNV-1a over the codes, column by column.
    std::uint32_t hash = 2166136261u;
    for (const auto& column : Board) {
        for (int cell : column) {
            // The whole code of a cell goes in at once, not byte by byte. The replay files hold
            // the result as text, so a change to the mixing or to the order of the cells would
            // make their board values wrong.
            hash ^= static_cast<std::uint32_t>(cell);
            hash *= 16777619u;
        }
    }
    return hash;
}

// Everything a play leaves behind, for comparing two runs of one script.
std::string full_dump(const HeadlessPlay& game)
{
    std::ostringstream out;
    for (const auto& [key, value] : replay_state(game))
        out << key << '=' << value << ' ';
    const PlayState& p = game.play;
    out << p.last_tick << ' ' << p.motion << ' ';
    for (bool lock : p.locks)
        out << lock;
    out << ' ' << p.head_col << ' ' << p.head_row << '\n';
    for (std::size_t i = 0; i < game.trail_x.size(); ++i)
        out << game.trail_x[i] << ',' << game.trail_y[i] << ' ';
    out << '\n' << host.now << ' ' << host.polls << ' ' << host.flips << ' ' << host.idles << ' ' << host.readings;
    for (const SampleStart& s : host.samples)
        out << ' ' << s.sample << ':' << s.gain << ':' << s.speed << ':' << s.flip;
    return out.str();
}

// Compares only the fields that the expectation names, and as text, so "07" does not match 7. A
// name unknown to replay_state is a mismatch too.
void check_expectation(const ReplayExpectation& expected, const HeadlessPlay& game, ReplayRun& run)
{
    const ReplayValues actual = replay_state(game);
    for (const auto& [key, value] : expected.values) {
        const auto found = actual.find(key);
        std::ostringstream why;
        if (found == actual.end())
            why << "'" << expected.label << "': no field " << key;
        else if (found->second != value)
            why << "'" << expected.label << "' after poll " << expected.at_poll << ": " << key << " is "
                << found->second << ", expected " << value
                << (expected.label == "composed" ? " (has the level changed? record the replay again)" : "");
        if (!why.str().empty())
            run.mismatches.push_back(why.str());
    }
}

}  // namespace

// These names are the keys of the expect lines, so renaming one breaks the replays that mention
// it.
ReplayValues replay_state(const HeadlessPlay& game)
{
    const PlayState& p = game.play;
    char board[16];
    std::snprintf(board, sizeof board, "%08x", static_cast<unsigned>(board_checksum()));
    return {
        {"level", std::to_string(level)},
        {"outcome", std::to_string(p.outcome)},
        {"outcome_frames", std::to_string(p.outcome_frames)},
        {"banner_frames", std::to_string(p.banner_frames)},
        {"lives", std::to_string(p.lives)},
        {"bonus_lives", std::to_string(p.bonus_lives)},
        {"length", std::to_string(p.length)},
        {"items_left", std::to_string(p.items_left)},
        {"clock_seconds", std::to_string(p.clock_seconds)},
        {"clock_running", std::to_string(p.clock_running)},
        {"heading", std::to_string(p.heading)},
        {"step", std::to_string(p.step)},
        {"collided", std::to_string(p.collided)},
        {"board_composed", std::to_string(p.board_composed)},
        {"head_x", std::to_string(p.head_x)},
        {"head_y", std::to_string(p.head_y)},
        {"board", board},
    };
}

void start_replay(HeadlessPlay& game, const Replay& replay)
{
    restart_fixed_random(1);
    start_play(game, replay.variant == VARIANT_CLASSIC ? CLASSIC_GEOMETRY : LABYRINTH_GEOMETRY, replay.saved.empty() ? nullptr : replay.saved.c_str());
    game.play.remember_turns = replay.turns == TURNS_REMEMBERED;
    game.play.options = replay.options;
}

void queue_replay_keys(const Replay& replay)
{
    for (const PollRun& run : replay.runs)
        for (long i = 0; i < run.count; ++i) {
            // The tap is queued ahead of the hold of the same poll. Holding one poll at a time,
            // even in a long run, lets each poll of the run have its tap.
            if (run.tapped.any())
                tap_keys(run.tapped);
            hold_keys(run.held);
        }
}

bool level_cleared(const PlayState& play)
{
    return play.items_left == 0 &&
           (play.outcome == OUTCOME_CLEARED || play.outcome == OUTCOME_GAME_END || play.outcome == OUTCOME_WON);
}

ReplayRun play_replay(const Replay& replay)
{
    HeadlessPlay game;
    start_replay(game, replay);
    queue_replay_keys(replay);
    ReplayRun run;
    std::size_t next = 0;
    long frames_run = 0;
    while (!host.script.empty() && !run.loop_ended) {
        // One frame at a time, since a frame may use several polls, for example in a pause. An
        // expectation for poll 4 is then checked after the first frame that reaches or passes it,
        // even if that frame ends at poll 9.
        run.loop_ended = run_frames(game, 1) == 0;
        ++frames_run;
        // 0 means not cleared yet, so the first such frame is kept, counted from 1.
        if (run.clear_frame == 0 && replay.variant == VARIANT_LABYRINTH && level_cleared(game.play))
            run.clear_frame = frames_run;
        for (; next < replay.expectations.size() && replay.expectations[next].at_poll <= host.polls; ++next)
            check_expectation(replay.expectations[next], game, run);
    }
    // The loop above leaves keys in the script only if the game ended first.
    if (!host.script.empty())
        run.mismatches.push_back("the loop ended before the script, " + std::to_string(host.script.size()) +
                                 " polls early");
    for (; next < replay.expectations.size(); ++next)
        run.mismatches.push_back("'" + replay.expectations[next].label + "' was never reached");
    if (host.budget_spent)
        run.mismatches.push_back("a wait outlasted the poll budget");
    run.dump = full_dump(game);
    return run;
}

// Not from __FILE__: a build that maps its source prefix away (as Debian's
// does) leaves that relative to a folder the tests do not run in.
std::string replay_dir() { return (fs::path(GLIDORA_SOURCE_DIR) / "tests" / "replays").string(); }

// Two digits at least, so level 3 is "level-03.txt" and the files sort by level.
std::string level_replay_name(int level_number)
{
    char name[32];
    std::snprintf(name, sizeof name, "level-%02d.txt", level_number);
    return name;
}

// Level, lives and time allowance, with the closing blank that read_replay also restores. Level 1
// needs no progress file and gives an empty text, which start_replay takes as a fresh start.
std::string level_replay_saved_game(int level_number)
{
    if (level_number == 1)
        return "";
    return std::to_string(level_number) + " " + std::to_string(FRESH_PROGRESS.lives) + " " +
           std::to_string(level_allowance(level_number)) + " ";
}
