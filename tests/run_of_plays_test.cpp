// One program, many plays: Esc in a play comes back to the title, saving
// what Esc always saved, and the title starts the next play; a game won
// has a banner of its own and starts afresh.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/run_of_plays.hpp"
#include "app/saved_game.hpp"
#include "app/shutdown.hpp"
#include "harness/headless.hpp"
#include "helpers/boards.hpp"
#include "helpers/frames.hpp"
#include "helpers/keys.hpp"
#include "helpers/pixels.hpp"
#include "host/player_keys.hpp"
#include "play/outcomes.hpp"
#include "play/resets.hpp"
#include "view/assets.hpp"
#include "view/play_picture.hpp"
#include "world/geometry.hpp"
#include "world/level_file.hpp"
#include "world/player_files.hpp"
#include "world/progress_file.hpp"
#include "world/settings.hpp"

namespace {

using namespace snake;

std::string saved_game() { return file_contents(player_file(PROGRESS_FILE_NAME)); }

Records kept;
std::string today() { return "2027-01-03"; }
void keep(const Records& records) { kept = records; }

// The run as the game makes it after its start: the title first.
TEST(RunOfPlays, EscInAPlayComesBackToTheTitleAndTheNextKeyPlaysTheOtherVariant)
{
    reset_host();
    host.poll_budget = TEST_POLL_BUDGET;
    remove_media_file(PROGRESS_FILE_NAME);
    select_variant(NO_GEOMETRY);
    al_destroy_bitmap(screen_background);
    screen_background = nullptr;
    al_set_target_bitmap(screen_target);
    // F1 on the title, five frames of the classic, Esc; F2 on the title
    // that comes back, five frames of the labyrinth, Esc; Esc on the title.
    for (const KeySet& held : {keys({ALLEGRO_KEY_F1}), NOTHING, NOTHING, NOTHING, NOTHING, NOTHING, ESCAPE,
                               keys({ALLEGRO_KEY_F2}), NOTHING, NOTHING, NOTHING, NOTHING, NOTHING, ESCAPE, NOTHING,
                               ESCAPE})
        hold_keys(held);
    std::vector<int> variant_at_poll;
    host.on_poll = [&] { variant_at_poll.push_back(variant); };
    RecordKeeper keeper{{}, today, keep};
    const RunEnd end = run_plays(keeper, count_levels());
    host.on_poll = nullptr;
    EXPECT_FALSE(end.play_ended_it) << "Esc on the title ended the run";
    EXPECT_FALSE(host.budget_spent);
    const std::vector<int> expected = {VARIANT_NONE,      VARIANT_CLASSIC,   VARIANT_CLASSIC,   VARIANT_CLASSIC,
                                       VARIANT_CLASSIC,   VARIANT_CLASSIC,   VARIANT_CLASSIC,   VARIANT_NONE,
                                       VARIANT_LABYRINTH, VARIANT_LABYRINTH, VARIANT_LABYRINTH, VARIANT_LABYRINTH,
                                       VARIANT_LABYRINTH, VARIANT_LABYRINTH, VARIANT_NONE,      VARIANT_NONE};
    EXPECT_EQ(variant_at_poll, expected);
    EXPECT_EQ(saved_game(), "1 5 90 ") << "the labyrinth saved as Esc saves it";
}

// A classic of two plays with W A S D as player 2's and the line-up chosen;
// back on the title, and in the labyrinth after it, W is player 1's up
// again.
TEST(RunOfPlays, ATwoPlayerClassicHasItsKeysForThePlayAlone)
{
    const Settings before = settings;
    settings.line_up = {2, 1, SKILL_HARD};
    use_player_keys(settings.action_keys);
    reset_host();
    host.poll_budget = TEST_POLL_BUDGET;
    remove_media_file(PROGRESS_FILE_NAME);
    select_variant(NO_GEOMETRY);
    al_destroy_bitmap(screen_background);
    screen_background = nullptr;
    al_set_target_bitmap(screen_target);
    const KeySet W = keys({ALLEGRO_KEY_W});
    for (const KeySet& held : {keys({ALLEGRO_KEY_F1}), W, W, ESCAPE, W, keys({ALLEGRO_KEY_F2}), W, W, ESCAPE,
                               NOTHING, ESCAPE})
        hold_keys(held);
    std::vector<int> up_with_w_at_poll;
    host.on_poll = [&] {
        if (host.current.test(ALLEGRO_KEY_W))
            up_with_w_at_poll.push_back(host.current.test(ALLEGRO_KEY_UP) ? variant : -1);
    };
    RecordKeeper keeper{{}, today, keep};
    run_plays(keeper, count_levels());
    host.on_poll = nullptr;
    EXPECT_FALSE(host.budget_spent);
    const std::vector<int> expected = {-1, -1, VARIANT_NONE, VARIANT_LABYRINTH, VARIANT_LABYRINTH};
    EXPECT_EQ(up_with_w_at_poll, expected) << "-1: W alone, in the classic of two";
    settings = before;
    constexpr int NO_KEYS[ACTION_COUNT] = {};
    use_player_keys(NO_KEYS);
}

// Each state a play can be left in: the loop ends at the frame after Esc,
// and leaving for the title writes the save an exit always wrote there.
TEST(RunOfPlays, EscInEveryStateOfAPlayLeavesItWithTheSaveEscWrites)
{
    struct Case {
        const char* state;
        void (*set_up)(HeadlessPlay& game);
        const char* saved;
    };
    const Case cases[] = {
        {"a classic play under way",
         [](HeadlessPlay& game) {
             start_classic_with_food(game, 3, 4);
             frames(game, UP, 10);
         },
         ""},
        {"a labyrinth play, its clock running",
         [](HeadlessPlay& game) {
             start_labyrinth_on(game, OPEN_BOARD, "3 4 71 ");
             frames(game, RIGHT, 70);
         },
         "3 4 70 "},
        {"the pause",
         [](HeadlessPlay& game) {
             start_labyrinth_on(game, OPEN_BOARD, "3 4 71 ");
             hold_keys(SPACE);
             hold_keys(NOTHING, 3);
             ASSERT_TRUE(run_frame(game.play));
             ASSERT_EQ(game.play.stage, STAGE_PAUSED);
         },
         "3 4 71 "},
        {"the wait after a cleared level",
         [](HeadlessPlay& game) {
             start_labyrinth_on(game, OPEN_BOARD, "3 4 71 ");
             clear_board();
             frames(game, NOTHING, 79);
             ASSERT_TRUE(run_frame(game.play));
             ASSERT_EQ(game.play.stage, STAGE_WAIT_FOR_ENTER);
         },
         "4 4 110 "},
        {"the board-fill after a cleared level",
         [](HeadlessPlay& game) {
             start_labyrinth_on(game, OPEN_BOARD, "3 4 71 ");
             clear_board();
             frames(game, NOTHING, 79);
             hold_keys(ENTER);
             for (int i = 0; i < 20; ++i)
                 ASSERT_TRUE(run_frame(game.play));
             ASSERT_EQ(game.play.stage, STAGE_BOARD_FILL);
         },
         "4 4 110 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        HeadlessPlay game;
        c.set_up(game);
        hold_keys(ESCAPE);
        host.after_script = ESCAPE;
        for (int steps = 0; run_frame(game.play); ++steps)
            ASSERT_LT(steps, 1000) << "Esc never ended the play";
        remove_media_file(PROGRESS_FILE_NAME);
        settle_finished_game(game.play);
        leave_play(game.play.lives, game.play.clock_seconds);
        EXPECT_EQ(saved_game(), c.saved);
        host.after_script = NOTHING;
    }
}

// The last level of the game's own set cleared: its own banner, the lives
// and the time it was won with, the won record, and after Enter a fresh
// game for the next F2.
TEST(RunOfPlays, AGameWonShowsItsBannerAndTheNextPlayStartsAfresh)
{
    HeadlessPlay game;
    RecordKeeper keeper{{}, today, keep};
    start_labyrinth_on(game, OPEN_BOARD, "20 3 88 ");
    game.play.record_keeper = &keeper;
    game.play.checkpoint = save_checkpoint;
    ASSERT_EQ(level, game.level_count);
    clear_board();
    frames(game, NOTHING, 79);
    ASSERT_TRUE(run_frame(game.play));
    EXPECT_EQ(game.play.outcome, OUTCOME_WON);
    EXPECT_EQ(game.play.scene.banner, OUTCOME_WON);
    EXPECT_EQ(game.play.scene.banner_size, 80);
    EXPECT_EQ(game.play.scene.banner_lives, 3);
    EXPECT_EQ(keeper.records.labyrinth.kinds[RECORD_WON_SECONDS_LEFT].value, 88) << "the seconds it was won with";
    EXPECT_EQ(game.play.stage, STAGE_WAIT_FOR_ENTER);
    EXPECT_FALSE(frame(game, ENTER)) << "Enter ends the play: back to the title";
    settle_finished_game(game.play);
    leave_play(game.play.lives, game.play.clock_seconds);
    EXPECT_EQ(saved_game(), "1 5 90 ") << "the saved game starts afresh";

    HeadlessPlay next;
    start_play(next, LABYRINTH_GEOMETRY, saved_game().c_str());
    EXPECT_EQ(level, 1);
    EXPECT_EQ(next.play.lives, 5);
    EXPECT_EQ(next.play.clock_seconds, 90);
}

// The victory's banner is not the game-end banner a lost game shows.
TEST(RunOfPlays, TheVictorysBannerIsAPictureOfItsOwn)
{
    std::uint64_t pictures[2] = {};
    for (const Outcome outcome : {OUTCOME_GAME_END, OUTCOME_WON}) {
        HeadlessPlay game;
        start_labyrinth_on(game);
        game.play.outcome = outcome;
        game.play.outcome_frames = 79;
        game.play.lives = 2;
        game.play.clock_seconds = 65;
        grow_banner(game.play);
        PictureRecord record = gather_picture_record(game.play);
        al_set_target_bitmap(screen_target);
        draw_play_picture(record);
        pictures[outcome == OUTCOME_WON] = digest_of(screen_target);
    }
    EXPECT_NE(pictures[0], pictures[1]);
}

}  // namespace
