#include <gtest/gtest.h>

#include <string>

#include "app/saved_game.hpp"
#include "harness/headless.hpp"
#include "world/board.hpp"
#include "world/geometry.hpp"
#include "world/progress_file.hpp"

namespace {

std::string saved_bytes() { return file_contents(PROGRESS_FILE); }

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
        play.outcome = c.outcome;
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

}  // namespace
