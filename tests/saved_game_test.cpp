#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/kept_records.hpp"
#include "app/saved_game.hpp"
#include "harness/headless.hpp"
#include "helpers/frames.hpp"
#include "world/board.hpp"
#include "world/geometry.hpp"
#include "world/player_files.hpp"
#include "world/progress_file.hpp"

namespace {

using namespace snake;

std::string saved_bytes() { return file_contents(player_file(PROGRESS_FILE_NAME)); }

// A null saved means no file at all. The global level goes back to 1 before the resume, so a level
// left by the case before cannot pass for one read from the file.
PlayState resumed_from(const char* saved, int level_count)
{
    if (saved)
        write_media_file("stg.txt", saved);
    else
        remove_media_file("stg.txt");
    level = 1;
    PlayState play{};
    play.level_count = level_count;
    resume_saved_game(play);
    return play;
}

TEST(SavedGame, ResumesASaveInsideTheLevelFileAndStartsAfreshOtherwise)
{
    struct Case {
        const char* saved;
        int level, lives, clock_seconds;
    };
    // A level outside 1 to 12 drops the whole save: "13 2 45 " gives 1, 5, 90. With a good level
    // the other two numbers are judged one by one: missing ones become 5 and 90, lives far too
    // large become 5, and a clock of -4 becomes 105 while 0 stays 0. Lives of -1 are kept here; a
    // lost game is dealt with later, when it is saved.
    for (const Case& c : {
             Case{nullptr, 1, 5, 90},
             Case{"3 2 45 ", 3, 2, 45},
             Case{"4", 4, 5, 90},
             Case{"12 0 33 ", 12, 0, 33},
             Case{"13 2 45 ", 1, 5, 90},
             Case{"0 2 45 ", 1, 5, 90},
             Case{"-4 2 45 ", 1, 5, 90},
             Case{"nonsense", 1, 5, 90},
             Case{"2 2147483647 45 ", 2, 5, 45},
             Case{"2 -1 45 ", 2, -1, 45},
             Case{"3 2 -4 ", 3, 2, 105},
             Case{"3 2 0 ", 3, 2, 0},
         }) {
        const PlayState play = resumed_from(c.saved, 12);
        const char* shown = c.saved ? c.saved : "(no file)";
        EXPECT_EQ(level, c.level) << shown;
        EXPECT_EQ(play.lives, c.lives) << shown;
        EXPECT_EQ(play.clock_seconds, c.clock_seconds) << shown;
    }
}

TEST(SavedGame, AFinishedLabyrinthGameIsSavedAsAFreshStart)
{
    select_variant(LABYRINTH_GEOMETRY);
    struct Case {
        int lives, outcome, level;
        int saved_level, saved_lives, saved_clock;
    };
    for (const Case& c : {
             Case{-1, OUTCOME_GAME_END, 4, 1, 5, 90},
             Case{-1, OUTCOME_CRASHED, 4, 1, 5, 90},
             Case{3, OUTCOME_GAME_END, 9, 1, 5, 90},
             Case{2, OUTCOME_NONE, 6, 6, 2, 41},
             Case{0, OUTCOME_TIME_UP, 6, 6, 0, 41},
         }) {
        PlayState play{};
        play.lives = c.lives;
        play.outcome = static_cast<Outcome>(c.outcome);
        play.clock_seconds = 41;
        level = c.level;
        settle_finished_game(play);
        save_game_on_exit(play.lives, play.clock_seconds);
        EXPECT_EQ(saved_bytes(), std::to_string(c.saved_level) + " " + std::to_string(c.saved_lives) + " " +
                                     std::to_string(c.saved_clock) + " ")
            << "lives " << c.lives << " outcome " << c.outcome;
    }
}

TEST(SavedGame, OnlyTheLabyrinthWritesTheFile)
{
    write_media_file("stg.txt", "7 3 50 ");
    // Level 1 and a clock of 12 differ from the "7 3 50 " in the file, so a write by either
    // variant would show.
    for (const VariantGeometry& geometry : {CLASSIC_GEOMETRY, VariantGeometry{0, 0, 0, 0}}) {
        select_variant(geometry);
        level = 1;
        PlayState play{};
        play.clock_seconds = 12;
        settle_finished_game(play);
        save_game_on_exit(play.lives, play.clock_seconds);
        EXPECT_EQ(saved_bytes(), "7 3 50 ") << "variant " << geometry.variant;
    }
}

using Checkpoints = PlayOnATinyScreen;

// Written over the save between two compositions: a checkpoint must replace
// it, and nothing else may.
const char* const MARK = "not written since";

// The hook is what lets a frame write the save. The poll budget keeps a wait that does not end
// from hanging the test.
void start_labyrinth_with_checkpoints(HeadlessPlay& game, const char* saved = nullptr)
{
    start_play(game, LABYRINTH_GEOMETRY, saved);
    host.poll_budget = TEST_POLL_BUDGET;
    game.play.checkpoint = save_checkpoint;
}

// Enter held through an outcome's banner ends the wait after it; the next
// attempt is composed by the frame after that one.
void go_on_after_outcome(HeadlessPlay& game)
{
    write_media_file("stg.txt", MARK);
    // The limit of 400 frames only stops a banner that does not end; the assertion after the loop
    // then reports it. A failed ASSERT leaves this helper alone, and the calling test runs on.
    for (int i = 0; i < 400 && game.play.board_composed; ++i)
        ASSERT_TRUE(frame(game, ENTER));
    ASSERT_EQ(game.play.board_composed, 0);
    EXPECT_EQ(saved_bytes(), MARK) << "nothing is written before the next attempt";
    ASSERT_TRUE(frame(game));
}

// A fresh game, its next level, a retry after a lost life and a restart:
// each attempt is in the file from its first frame, and only then.
TEST_F(Checkpoints, EveryComposedLabyrinthAttemptIsSavedAtOnce)
{
    HeadlessPlay game;
    start_labyrinth_with_checkpoints(game);
    ASSERT_TRUE(frame(game));
    EXPECT_EQ(saved_bytes(), "1 5 90 ");

    set_board(OPEN_BOARD);
    write_media_file("stg.txt", MARK);
    frames(game, LEFT, 100);
    EXPECT_EQ(saved_bytes(), MARK) << "moving writes nothing";
    // Shows that game time passed during the 100 frames, so the untouched mark is not owed to a
    // game standing still.
    ASSERT_LT(game.play.clock_seconds, 90);

    clear_board();
    go_on_after_outcome(game);
    ASSERT_EQ(level, 2);
    EXPECT_EQ(saved_bytes(), "2 5 100 ") << "the next level";

    // One second left on a running clock makes the time run out within the helper's frames. That
    // costs a life, 5 to 4, and the retry has the level's 100 seconds again.
    game.play.clock_seconds = 1;
    game.play.clock_running = 1;
    go_on_after_outcome(game);
    ASSERT_EQ(game.play.lives, 4);
    EXPECT_EQ(saved_bytes(), "2 4 100 ") << "the retry after the time ran out";

    set_board(OPEN_BOARD);
    frames(game, LEFT, 100);
    write_media_file("stg.txt", MARK);
    // The frame that takes R writes nothing; the one after it composes the board and saves. A
    // restart costs no life, so the lives stay at 4.
    ASSERT_TRUE(frame(game, R));
    EXPECT_EQ(saved_bytes(), MARK);
    ASSERT_TRUE(frame(game));
    EXPECT_EQ(saved_bytes(), "2 4 100 ") << "the restart";
}

// The first frame of a resumed game writes what Esc in the next frame
// would: the save as the game took it in, or a fresh game for one already
// lost. The classic game never writes.
TEST_F(Checkpoints, TheResumedGameIsSavedAsEscWouldLeaveIt)
{
    struct Case {
        const char* saved;
        const char* checkpoint;
    };
    // The checkpoint holds the values as mended, not the bytes read: 9 lives become 5 and the line
    // end is gone. Lives of -1 survive the resume, so it is the checkpoint that turns them into "1
    // 5 90 ".
    for (const Case& c : {
             Case{"3 2 45 ", "3 2 45 "},
             Case{"3 2 -4 ", "3 2 105 "},
             Case{"2 9 45\r\n", "2 5 45 "},
             Case{"99 2 45 ", "1 5 90 "},
             Case{"2 -1 45 ", "1 5 90 "},
         }) {
        SCOPED_TRACE(c.saved);
        HeadlessPlay game;
        start_labyrinth_with_checkpoints(game, c.saved);
        ASSERT_TRUE(frame(game));
        EXPECT_EQ(saved_bytes(), c.checkpoint);

        hold_keys(ESCAPE);
        ASSERT_EQ(run_frames(game, 10), 1);
        // The same two calls, in the same order, as in the tests of the exit save above.
        settle_finished_game(game.play);
        save_game_on_exit(game.play.lives, game.play.clock_seconds);
        EXPECT_EQ(saved_bytes(), c.checkpoint) << "Esc";
    }

    HeadlessPlay game;
    start_play(game, CLASSIC_GEOMETRY, "4 2 60 ");
    host.poll_budget = TEST_POLL_BUDGET;
    // The hook is set for the classic game too, so the unchanged file does not come from a missing
    // checkpoint.
    game.play.checkpoint = save_checkpoint;
    frames(game, NOTHING, 5);
    EXPECT_EQ(saved_bytes(), "4 2 60 ");
}

// A machine that names a folder of its own for the player's files (Windows:
// %APPDATA%\glidora\) gets the save and the records there, and the game's
// media/ is left as it was.
TEST(SavedGame, ThePlayersFilesGoToThePlayersFolder)
{
    const std::filesystem::path folder = std::filesystem::path(sandbox_dir()) / "player's own";
    std::filesystem::create_directory(folder);
    remove_media_file("stg.txt");
    remove_media_file("rekordy.txt");
    use_player_folder(folder.string() + "/");
    select_variant(LABYRINTH_GEOMETRY);
    level = 4;
    save_game_on_exit(3, 77);
    Records records;
    records.labyrinth.kinds[RECORD_LEVEL] = {1, 4, "2026-03-01"};
    store_records(records);
    PlayState play{};
    play.level_count = 12;
    level = 1;
    resume_saved_game(play);
    use_player_folder("media/");

    EXPECT_EQ(file_contents((folder / "stg.txt").string()), "4 3 77 ");
    EXPECT_NE(file_contents((folder / "rekordy.txt").string()).find("labirynt-poziom 4 2026-03-01"), std::string::npos);
    EXPECT_EQ(level, 4);
    EXPECT_EQ(play.lives, 3);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(sandbox_dir()) / "media" / "stg.txt"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(sandbox_dir()) / "media" / "rekordy.txt"));
    std::filesystem::remove_all(folder);
}

}  // namespace
