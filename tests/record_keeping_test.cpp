// Records: when play sets one, and what reaches the records file.

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "app/kept_records.hpp"
#include "helpers/frames.hpp"
#include "helpers/keys.hpp"
#include "helpers/records.hpp"
#include "play/record_keeping.hpp"
#include "world/local_date.hpp"
#include "world/player_files.hpp"

namespace {

using namespace snake;

using RecordKeeping = PlayOnATinyScreen;

const char* const OLD = "2020-01-01";
const char* const TODAY = "2031-05-06";

std::string test_today() { return TODAY; }

// Every records file play would have written, in order.
std::vector<Records> stored;
void store_for_test(const Records& records) { stored.push_back(records); }

RecordKeeper test_keeper()
{
    stored.clear();
    return {{}, test_today, store_for_test};
}

enum Event { CLASSIC_CRASH, LEVEL_STARTED, GAME_WON };

TEST_F(RecordKeeping, ARecordIsSetBeatenButNeverEqualled)
{
    struct Case {
        const char* name;
        // Each record before, as value@date words; -1 for none.
        int length, seconds, level, won;
        Event event;
        int first, second;
        const char* after;
    };
    const std::string old = std::string("@") + OLD;
    const std::string now = std::string("@") + TODAY;
    const Case cases[] = {
        {"the first classic crash sets both", -1, -1, -1, -1, CLASSIC_CRASH, 1, 3, "1@ 3@ - -"},
        {"a snake that ate nothing sets no length", -1, -1, -1, -1, CLASSIC_CRASH, 0, 3, "- 3@ - -"},
        {"a longer snake in a longer play", 5, 30, 4, -1, CLASSIC_CRASH, 6, 31, "6@ 31@ 4. -"},
        {"a longer snake in a shorter play", 5, 30, -1, -1, CLASSIC_CRASH, 7, 10, "7@ 30. - -"},
        {"a shorter snake in a longer play", 5, 30, -1, -1, CLASSIC_CRASH, 3, 40, "5. 40@ - -"},
        {"both equalled", 5, 30, -1, -1, CLASSIC_CRASH, 5, 30, "5. 30. - -"},
        {"neither beaten", 5, 30, -1, -1, CLASSIC_CRASH, 4, 29, "5. 30. - -"},
        {"the first level started", -1, -1, -1, -1, LEVEL_STARTED, 1, 0, "- - 1@ -"},
        {"a level further", 5, 30, 3, -1, LEVEL_STARTED, 4, 0, "5. 30. 4@ -"},
        {"the furthest level again", -1, -1, 4, -1, LEVEL_STARTED, 4, 0, "- - 4. -"},
        {"a level short of it", -1, -1, 4, -1, LEVEL_STARTED, 2, 0, "- - 4. -"},
        {"the first game won", -1, -1, 20, -1, GAME_WON, 42, 0, "- - 20. 42@"},
        {"won with more time left", -1, -1, 20, 42, GAME_WON, 50, 0, "- - 20. 50@"},
        {"won with as much time left", -1, -1, 20, 42, GAME_WON, 42, 0, "- - 20. 42."},
        {"won with less time left", -1, -1, 20, 42, GAME_WON, 41, 0, "- - 20. 42."},
        {"won with no time left", -1, -1, 20, -1, GAME_WON, 0, 0, "- - 20. 0@"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordKeeper keeper = test_keeper();
        const int before[] = {c.length, c.seconds, c.level, c.won};
        for (int which = 0; which < STANDARD_RECORDS; ++which)
            if (before[which] >= 0)
                standard_record(keeper.records, which) = {1, before[which], OLD};
        if (c.event == CLASSIC_CRASH)
            note_classic_crash(keeper, c.first, c.second);
        else if (c.event == LEVEL_STARTED)
            note_level_started(keeper, c.first);
        else
            note_game_won(keeper, c.first);

        // "@" stands for today's date, "." for the old one.
        std::string expected = c.after;
        for (std::size_t at = 0; (at = expected.find_first_of("@.", at)) != std::string::npos;) {
            const std::string& date = expected[at] == '@' ? now : old;
            expected.replace(at, 1, date);
            at += date.size();
        }
        EXPECT_EQ(standard_summary(keeper.records), expected);
        const bool set = std::string(c.after).find('@') != std::string::npos;
        ASSERT_EQ(stored.size(), set ? 1u : 0u) << "written at once, and only for a record";
        if (set) {
            EXPECT_EQ(standard_summary(stored[0]), expected);
        }
    }
}

// A classic play that eats once and runs off the board: the crash frame
// sets the length and the clock of that moment. The clock runs on under
// the banner, the crash is set again in every frame of it, and neither
// moves the record.
TEST_F(RecordKeeping, AClassicCrashSetsTheRecordsOfItsOwnFrame)
{
    HeadlessPlay game;
    start_classic_with_food(game, START_COL - 1, START_ROW);
    RecordKeeper keeper = test_keeper();
    game.play.record_keeper = &keeper;
    int frames_run = 0;
    while (game.play.outcome != OUTCOME_CRASHED && frames_run++ < 1000)
        ASSERT_TRUE(frame(game, LEFT));
    ASSERT_EQ(game.play.outcome, OUTCOME_CRASHED);
    // The food that comes next may lie on the way and be eaten too.
    const int length_at_crash = game.play.length;
    ASSERT_GE(length_at_crash, 1);
    const int seconds_at_crash = game.play.clock_seconds;
    ASSERT_GT(seconds_at_crash, 0);
    const std::string at_crash = std::to_string(length_at_crash) + "@" + TODAY + " " +
                                 std::to_string(seconds_at_crash) + "@" + TODAY + " - -";
    EXPECT_EQ(standard_summary(keeper.records), at_crash);
    ASSERT_EQ(stored.size(), 1u);

    frames(game, NOTHING, 78);
    ASSERT_GT(game.play.clock_seconds, seconds_at_crash) << "the banner lasts past a tick";
    EXPECT_EQ(standard_summary(keeper.records), at_crash);
    ASSERT_TRUE(frame(game, ENTER));
    ASSERT_EQ(game.play.outcome, OUTCOME_NONE);

    // The next play crashes at once, shorter and sooner: no record.
    place_head(game.play, 0, 5);
    ASSERT_TRUE(frame(game, LEFT));
    ASSERT_EQ(game.play.outcome, OUTCOME_CRASHED);
    EXPECT_EQ(standard_summary(keeper.records), at_crash);
    EXPECT_EQ(stored.size(), 1u);
}

// A game with others keeps no records: the same crash, with a second
// player standing by, is no record of one player alone.
TEST_F(RecordKeeping, AGameWithOthersKeepsNone)
{
    for (const LineUp line_up : {LineUp{2, 0}, LineUp{1, 1}}) {
        HeadlessPlay game;
        start_classic_with_food(game, 4, 13);
        game.play.line_up = line_up;
        RecordKeeper keeper = test_keeper();
        game.play.record_keeper = &keeper;
        int frames_run = 0;
        while (game.play.outcome == OUTCOME_NONE && frames_run++ < 1000)
            ASSERT_TRUE(frame(game, LEFT));
        ASSERT_EQ(game.play.outcome, OUTCOME_ROUND_OVER);
        ASSERT_GE(game.play.length, 1) << "it ate on its way";
        EXPECT_EQ(standard_summary(keeper.records), "- - - -");
        EXPECT_TRUE(stored.empty());
    }
}

void start_labyrinth_keeping(HeadlessPlay& game, RecordKeeper& keeper, const char* saved = nullptr)
{
    start_play(game, LABYRINTH_GEOMETRY, saved);
    host.poll_budget = TEST_POLL_BUDGET;
    game.play.record_keeper = &keeper;
}

// Every composed level is a level started: the first one of the run, the
// one after a clear; a restart of the same level is no new record.
TEST_F(RecordKeeping, TheLevelRecordIsSetWhenALevelStarts)
{
    HeadlessPlay game;
    RecordKeeper keeper = test_keeper();
    start_labyrinth_keeping(game, keeper);
    ASSERT_GE(game.level_count, 2);
    ASSERT_TRUE(frame(game));
    EXPECT_EQ(standard_summary(keeper.records), std::string("- - 1@") + TODAY + " -");
    ASSERT_TRUE(frame(game, R));
    ASSERT_TRUE(frame(game));
    EXPECT_EQ(stored.size(), 1u) << "level 1 again";

    clear_board();
    frames(game, NOTHING, 79);
    ASSERT_EQ(game.play.outcome, OUTCOME_CLEARED);
    EXPECT_EQ(stored.size(), 1u) << "a cleared level is no level started";
    ASSERT_TRUE(frame(game, ENTER));
    ASSERT_EQ(level, 2);
    ASSERT_TRUE(frame(game));
    EXPECT_EQ(standard_summary(keeper.records), std::string("- - 2@") + TODAY + " -");
    EXPECT_EQ(stored.size(), 2u);

    // A save that resumes a level below the record leaves it.
    HeadlessPlay resumed;
    start_labyrinth_keeping(resumed, keeper, "1 5 90 ");
    ASSERT_TRUE(frame(resumed));
    EXPECT_EQ(keeper.records.labyrinth.kinds[RECORD_LEVEL].value, 2);
    EXPECT_EQ(stored.size(), 2u);
}

// The last level cleared wins the game, with the seconds left at that
// moment, even at 0. A game lost with its board cleared (a level before
// the last cleared as the clock reached 0 and took the last life) is no
// game won.
TEST_F(RecordKeeping, OnlyAGameWonSetsTheWonRecord)
{
    struct Case {
        const char* name;
        bool last_level;
        int lives, clock;
        const char* won;
    };
    for (const Case& c : {
             Case{"the last level cleared with time left", true, 2, 42, "42"},
             Case{"the last level cleared as the clock reached 0", true, 0, 0, "0"},
             Case{"an earlier level cleared as the clock reached 0, no life left", false, 0, 0, "-"},
         }) {
        SCOPED_TRACE(c.name);
        HeadlessPlay game;
        RecordKeeper keeper = test_keeper();
        start_labyrinth_keeping(game, keeper);
        ASSERT_TRUE(frame(game));
        level = c.last_level ? game.level_count : 1;
        game.play.lives = c.lives;
        game.play.clock_seconds = c.clock;
        clear_board();
        frames(game, NOTHING, 10);
        ASSERT_EQ(game.play.outcome, c.last_level ? OUTCOME_WON : OUTCOME_GAME_END);
        const Record& won = keeper.records.labyrinth.kinds[RECORD_WON_SECONDS_LEFT];
        EXPECT_EQ(won.set ? std::to_string(won.value) : "-", c.won);
        EXPECT_EQ(stored.size(), won.set ? 2u : 1u) << "level 1, then the game won";
    }
}

// Another game of the same player wrote the file meanwhile: what it holds
// that is better stays, and so do the lines of a later version.
TEST_F(RecordKeeping, StoringKeepsTheBetterRecordsOfTheFile)
{
    write_media_file("rekordy.txt", "klasyczny-waz 40 2026-01-01\nlabirynt-poziom 3 2026-01-01\nnowy-rekord 5 2026-01-01\n");
    Records mine;
    mine.classic[0].kinds[RECORD_SNAKE_LENGTH] = {1, 20, "2026-02-02"};
    mine.labyrinth.kinds[RECORD_LEVEL] = {1, 6, "2026-02-02"};
    store_records(mine);
    Records written;
    load_records_from(player_file(RECORDS_FILE_NAME).c_str(), written);
    EXPECT_EQ(standard_summary(written), "40@2026-01-01 - 6@2026-02-02 -");
    EXPECT_EQ(written.other_lines, std::vector<std::string>{"nowy-rekord 5 2026-01-01"});

    // A folder where the file should be: nothing is written, nothing stops.
    remove_media_file("rekordy.txt");
    std::filesystem::create_directory(player_file(RECORDS_FILE_NAME));
    store_records(mine);
    EXPECT_TRUE(std::filesystem::is_directory(player_file(RECORDS_FILE_NAME)));
    std::filesystem::remove(player_file(RECORDS_FILE_NAME));
}

// What the play counts for decides where its records go: the category of
// its options, the set of its levels; the others stay as they were.
TEST_F(RecordKeeping, ARecordGoesToTheCategoryAndTheSetOfThePlay)
{
    RecordKeeper keeper = test_keeper();
    keeper.records.classic[0].kinds[RECORD_SNAKE_LENGTH] = {1, 50, OLD};
    keeper.classic_options = {3, EDGES_OPEN, 5};
    note_classic_crash(keeper, 12, 40);
    const ClassicRecords& fast = keeper.records.classic[classic_category(keeper.classic_options)];
    EXPECT_EQ(word_of(fast.kinds[RECORD_SNAKE_LENGTH]), std::string("12@") + TODAY);
    EXPECT_EQ(word_of(fast.kinds[RECORD_CLASSIC_SECONDS]), std::string("40@") + TODAY);
    EXPECT_EQ(standard_summary(keeper.records), std::string("50@") + OLD + " - - -");

    keeper.level_set = "Zamki";
    note_level_started(keeper, 3);
    note_game_won(keeper, 17);
    const LabyrinthRecords* castles = labyrinth_records(keeper.records, "Zamki");
    ASSERT_NE(castles, nullptr);
    EXPECT_EQ(word_of(castles->kinds[RECORD_LEVEL]), std::string("3@") + TODAY);
    EXPECT_EQ(word_of(castles->kinds[RECORD_WON_SECONDS_LEFT]), std::string("17@") + TODAY);
    EXPECT_EQ(standard_summary(keeper.records), std::string("50@") + OLD + " - - -");
    EXPECT_EQ(stored.size(), 3u);

    // The sets kept are many, not without end: one more keeps nothing and
    // stops nothing.
    for (std::size_t i = keeper.records.sets.size(); i < MOST_SETS_WITH_RECORDS; ++i)
        keeper.records.sets.push_back({"zestaw " + std::to_string(i), {}});
    keeper.level_set = "jeden za dużo";
    note_level_started(keeper, 5);
    EXPECT_EQ(labyrinth_records(keeper.records, "jeden za dużo"), nullptr);
    EXPECT_EQ(stored.size(), 3u);
}

// A second game of the player wrote records of other categories and sets
// meanwhile: each better one stays beside this game's own.
TEST_F(RecordKeeping, StoringMergesTheCategoriesAndSetsOfAnotherGame)
{
    write_media_file("rekordy.txt",
                     "klasyczny-waz-tempo2-sciany-jedzenie1 30 2026-01-01\n"
                     "klasyczny-czas-tempo2-sciany-jedzenie1 99 2026-01-01\n"
                     "zestaw-poziom 9 2026-01-01 Zamki\n"
                     "zestaw-poziom 2 2026-01-01 Łąki\n");
    Records mine;
    const int second_speed = classic_category({2, EDGES_WALLS, 1});
    mine.classic[second_speed].kinds[RECORD_SNAKE_LENGTH] = {1, 35, "2026-02-02"};
    labyrinth_records(mine, "Zamki")->kinds[RECORD_LEVEL] = {1, 4, "2026-02-02"};
    store_records(mine);
    Records written;
    load_records_from(player_file(RECORDS_FILE_NAME).c_str(), written);
    EXPECT_EQ(word_of(written.classic[second_speed].kinds[RECORD_SNAKE_LENGTH]), "35@2026-02-02");
    EXPECT_EQ(word_of(written.classic[second_speed].kinds[RECORD_CLASSIC_SECONDS]), "99@2026-01-01");
    ASSERT_EQ(written.sets.size(), 2u);
    EXPECT_EQ(word_of(labyrinth_records(written, "Zamki")->kinds[RECORD_LEVEL]), "9@2026-01-01");
    EXPECT_EQ(word_of(labyrinth_records(written, "Łąki")->kinds[RECORD_LEVEL]), "2@2026-01-01");
    remove_media_file("rekordy.txt");
}

TEST_F(RecordKeeping, TheMachinesDateIsADateTheFileHolds)
{
    EXPECT_TRUE(is_iso_date(local_date_today())) << local_date_today();
}

}  // namespace
