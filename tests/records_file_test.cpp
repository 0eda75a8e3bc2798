#include <gtest/gtest.h>


#include <filesystem>
#include <string>

#include "harness/headless.hpp"
#include "helpers/full_disk.hpp"
#include "helpers/pipes_and_links.hpp"
#include "helpers/temporaries.hpp"
#include "helpers/records.hpp"
#include "world/records_file.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using namespace snake;

// Has to name the place where write_media_file puts its files, since the tests write by bare name
// and load by this path.
std::string path_of(const char* name) { return sandbox_dir() + "/media/" + name; }

Records read_fixture(const std::string& bytes)
{
    write_media_file("records-under-test.txt", bytes);
    Records records;
    records.labyrinth.kinds[RECORD_LEVEL] = {1, 99, "2000-01-01"};
    load_records_from(path_of("records-under-test.txt").c_str(), records);
    return records;
}

const char* const FULL_FILE =
    "# Rekordy GLIDORY\n"
    "klasyczny-waz 23 2026-12-16\n"
    "klasyczny-czas 135 2026-12-15\n"
    "labirynt-poziom 7 2026-11-30\n"
    "labirynt-wygrana 65 2024-02-29\n";

TEST(RecordsFile, EachLineThatReadsIsARecordAndNoOtherIs)
{
    struct Case {
        const char* name;
        std::string bytes;
        const char* expected;
    };
    for (const Case& c : {
             Case{"the game's own file", FULL_FILE, "23@2026-12-16 135@2026-12-15 7@2026-11-30 65@2024-02-29"},
             Case{"empty", "", "- - - -"},
             Case{"CR LF, tabs and blanks around the fields",
                  "  klasyczny-waz\t23   2026-12-16\t\r\nlabirynt-poziom 7 2026-11-30\r\n", "23@2026-12-16 - 7@2026-11-30 -"},
             Case{"a byte-order mark before the first line, as Notepad saves UTF-8",
                  "\xEF\xBB\xBFklasyczny-waz 23 2026-12-16\r\nlabirynt-poziom 7 2026-11-30\r\n",
                  "23@2026-12-16 - 7@2026-11-30 -"},
             Case{"no line end after the last line", "labirynt-poziom 7 2026-11-30", "- - 7@2026-11-30 -"},
             Case{"the largest int and noughts before a value",
                  "klasyczny-czas 2147483647 2026-01-01\nklasyczny-waz 007 2026-01-01\n",
                  "7@2026-01-01 2147483647@2026-01-01 - -"},
             Case{"negative, overflowing, signed, not a number",
                  "klasyczny-waz -3 2026-01-01\nklasyczny-czas 2147483648 2026-01-01\n"
                  "labirynt-poziom +4 2026-01-01\nlabirynt-wygrana 6x 2026-01-01\n",
                  "- - - -"},
             Case{"a level 0; a snake and a time of 0 count",
                  "labirynt-poziom 0 2026-01-01\nklasyczny-waz 0 2026-01-01\nlabirynt-wygrana 0 2026-01-01\n",
                  "0@2026-01-01 - - 0@2026-01-01"},
             Case{"dates that are not dates",
                  "klasyczny-waz 1 2026-02-29\nklasyczny-czas 1 2026-13-01\nlabirynt-poziom 1 26-01-01\n"
                  "labirynt-wygrana 1 2100-02-29\n",
                  "- - - -"},
             Case{"more dates that are not dates",
                  "klasyczny-waz 1 0000-01-01\nklasyczny-czas 1 2026-04-31\nlabirynt-poziom 1 2026-1-01\n"
                  "labirynt-wygrana 1 2026/01/01\n",
                  "- - - -"},
             Case{"a field missing or one too many",
                  "klasyczny-waz 5\nklasyczny-czas 5 2026-01-01 extra\nlabirynt-poziom\n", "- - - -"},
             Case{"the first good line of a record counts",
                  "klasyczny-waz x 2026-01-01\nklasyczny-waz 4 2026-01-02\nklasyczny-waz 9 2026-01-03\n",
                  "4@2026-01-02 - - -"},
             Case{"a name in capitals or a comment is no record",
                  "KLASYCZNY-WAZ 4 2026-01-02\n#klasyczny-waz 4 2026-01-02\n", "- - - -"},
             Case{"damaged bytes between good lines",
                  "klasyczny-waz 4 2026-01-02\n\xff\xfe\0\x01 junk\n\n\n"s +
                      "labirynt-poziom 3 2026-01-02\n",
                  "4@2026-01-02 - 3@2026-01-02 -"},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(standard_summary(read_fixture(c.bytes)), c.expected);
    }
}

TEST(RecordsFile, WhatIsNoRegularFileOrTooLargeHoldsNoRecords)
{
    const fs::path dir = fs::path(sandbox_dir()) / "records-kinds";
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::create_directory(dir / "directory");
    ASSERT_TRUE(make_pipe((dir / "pipe").string()) || !HAS_PIPES_AND_LINKS);
    for (const fs::path& path : {dir / "missing", dir / "directory", dir / "pipe"}) {
        SCOPED_TRACE(path.string());
        Records records;
        records.labyrinth.kinds[RECORD_LEVEL] = {1, 99, "2000-01-01"};
        load_records_from(path.string().c_str(), records);
        EXPECT_EQ(standard_summary(records), "- - - -");
    }
    // Good lines, but far more than the game ever writes: no file of its own.
    std::string huge = FULL_FILE;
    while (huge.size() <= 64 * 1024)
        huge += "# " + std::string(100, 'x') + "\n";
    EXPECT_EQ(standard_summary(read_fixture(huge)), "- - - -");
    huge.resize(64 * 1024);
    EXPECT_EQ(standard_summary(read_fixture(huge)), "23@2026-12-16 135@2026-12-15 7@2026-11-30 65@2024-02-29")
        << "a file of the largest size allowed is read";
}

// A file written by a later version: its own records stay, written back
// in the same words, and the records this version knows are brought up
// to date. Junk and bad lines of known records are not carried on.
TEST(RecordsFile, ARewriteKeepsTheLinesOfALaterVersion)
{
    const std::string path = path_of("later-under-test.txt");
    write_media_file("later-under-test.txt",
                     "# from a later version\n"
                     "labirynt-najmniej-zyc 2 2027-03-01\r\n"
                     "klasyczny-waz 12 2027-03-01\n"
                     "labirynt-poziom 0 2027-03-01\n"
                     "\x01\x02 junk\n"
                     "tryb_2 poziom=4\tdata=2027-03-02\n");
    Records records;
    load_records_from(path.c_str(), records);
    records.classic[0].kinds[RECORD_SNAKE_LENGTH] = {1, 13, "2027-03-05"};
    ASSERT_TRUE(save_records_to(path.c_str(), records));
    const std::string written = file_contents(path);
    EXPECT_NE(written.find("\nlabirynt-najmniej-zyc 2 2027-03-01\n"), std::string::npos) << written;
    EXPECT_NE(written.find("\ntryb_2 poziom=4\tdata=2027-03-02\n"), std::string::npos) << written;
    EXPECT_NE(written.find("\nklasyczny-waz 13 2027-03-05\n"), std::string::npos) << written;
    for (const char* gone : {"junk", "labirynt-poziom", "klasyczny-waz 12", "\r"})
        EXPECT_EQ(written.find(gone), std::string::npos) << gone << " in " << written;

    Records again;
    load_records_from(path.c_str(), again);
    EXPECT_EQ(standard_summary(again), "13@2027-03-05 - - -");
    EXPECT_EQ(again.other_lines, records.other_lines);
    EXPECT_EQ(records_text(again), written) << "a second rewrite changes nothing";
}

TEST(RecordsFile, TheLinesKeptForALaterVersionStayFewAndShort)
{
    std::string many;
    // All of these names are unknown and well formed, so only the limit on their number drops any:
    // the first 32 stay in file order, 0 to 31.
    for (int i = 0; i < 100; ++i)
        many += "inny-rekord-" + std::to_string(i) + " 1 2027-01-01\n";
    many += "dlugi " + std::string(300, 'x') + "\n";
    const Records records = read_fixture(many);
    ASSERT_EQ(records.other_lines.size(), 32u);
    EXPECT_EQ(records.other_lines.front(), "inny-rekord-0 1 2027-01-01");
    EXPECT_EQ(records.other_lines.back(), "inny-rekord-31 1 2027-01-01");
}

TEST(RecordsFile, WrittenAsAPersonReadsItAndReadBackTheSame)
{
    Records records;
    records.classic[0].kinds[RECORD_SNAKE_LENGTH] = {1, 356, "2026-12-16"};
    records.labyrinth.kinds[RECORD_LEVEL] = {1, 20, "2026-12-01"};
    records.labyrinth.kinds[RECORD_WON_SECONDS_LEFT] = {1, 0, "2026-12-02"};
    const std::string path = path_of("written-under-test.txt");
    ASSERT_TRUE(save_records_to(path.c_str(), records));
    const std::string written = file_contents(path);
    EXPECT_EQ(written.substr(written.find("\nklasyczny")),
              "\nklasyczny-waz 356 2026-12-16\nlabirynt-poziom 20 2026-12-01\nlabirynt-wygrana 0 2026-12-02\n");
    EXPECT_EQ(written[0], '#') << "a comment says what the lines are";
    EXPECT_TRUE(snake::temporaries_beside(path).empty());
    Records back;
    load_records_from(path.c_str(), back);
    EXPECT_EQ(standard_summary(back), standard_summary(records));
}

// Every category of the classic under a name of its own, the game's own
// options under the names the file always had; a set's records with the
// set's name at the end of the line, blanks and letters as its file has
// them.
TEST(RecordsFile, EachCategoryAndEachSetHasLinesOfItsOwn)
{
    const std::string text =
        "klasyczny-waz 23 2026-12-16\n"
        "klasyczny-waz-tempo3-otwarte-jedzenie5 41 2027-01-02\n"
        "klasyczny-czas-tempo1-sciany-jedzenie3 70 2027-01-03\n"
        "klasyczny-czas-tempo5-otwarte-jedzenie5 9 2027-01-04\n"
        "zestaw-poziom 4 2027-01-05 Zamki nad wodą\n"
        "zestaw-wygrana 12 2027-01-06  Zamki nad wodą \r\n"
        "zestaw-poziom 2 2027-01-07 Łąki\n"
        "labirynt-poziom 7 2026-12-15\n";
    Records records;
    read_records_text(text, records);
    EXPECT_EQ(standard_summary(records), "23@2026-12-16 - 7@2026-12-15 -");
    EXPECT_EQ(word_of(records.classic[classic_category({3, EDGES_OPEN, 5})].kinds[RECORD_SNAKE_LENGTH]),
              "41@2027-01-02");
    EXPECT_EQ(word_of(records.classic[classic_category({1, EDGES_WALLS, 3})].kinds[RECORD_CLASSIC_SECONDS]),
              "70@2027-01-03");
    EXPECT_EQ(word_of(records.classic[CLASSIC_CATEGORIES - 1].kinds[RECORD_CLASSIC_SECONDS]), "9@2027-01-04");
    ASSERT_EQ(records.sets.size(), 2u);
    EXPECT_EQ(records.sets[0].set_name, "Zamki nad wodą");
    EXPECT_EQ(word_of(records.sets[0].records.kinds[RECORD_LEVEL]), "4@2027-01-05");
    EXPECT_EQ(word_of(records.sets[0].records.kinds[RECORD_WON_SECONDS_LEFT]), "12@2027-01-06");
    EXPECT_EQ(records.sets[1].set_name, "Łąki");
    EXPECT_TRUE(records.other_lines.empty());

    const std::string written = records_text(records);
    for (const char* line : {"\nklasyczny-waz-tempo3-otwarte-jedzenie5 41 2027-01-02\n",
                             "\nzestaw-wygrana 12 2027-01-06 Zamki nad wodą\n", "\nzestaw-poziom 2 2027-01-07 Łąki\n"})
        EXPECT_NE(written.find(line), std::string::npos) << line << " in " << written;
    Records again;
    read_records_text(written, again);
    EXPECT_EQ(records_text(again), written) << "read back the same";

    Records bad;
    read_records_text("zestaw-poziom 4 2027-01-05\n"
                      "zestaw-poziom 0 2027-01-05 Zero\n"
                      "zestaw-poziom 4 2027-01-05 .ukryty\n"
                      "zestaw-poziom 4 2027-01-05 a/b\n"
                      "klasyczny-waz-tempo6-sciany-jedzenie1 4 2027-01-05\n"
                      "klasyczny-waz-tempo2-sciany-jedzenie1 4 2027-01-05 extra\n",
                      bad);
    EXPECT_TRUE(bad.sets.empty()) << "no name, level 0, names a file could not have";
    for (const ClassicRecords& category : bad.classic)
        for (const Record& record : category.kinds)
            EXPECT_FALSE(record.set);
    EXPECT_EQ(bad.other_lines, std::vector<std::string>{"klasyczny-waz-tempo6-sciany-jedzenie1 4 2027-01-05"})
        << "a category this version does not have may be a later version's";
}

TEST(RecordsFile, AFailedWriteLeavesTheOldFileWhole)
{
    const std::string path = path_of("kept-records-under-test.txt");
    Records records;
    records.labyrinth.kinds[RECORD_LEVEL] = {1, 4, "2026-12-01"};
    ASSERT_TRUE(save_records_to(path.c_str(), records));
    const std::string before = file_contents(path);
    records.labyrinth.kinds[RECORD_LEVEL] = {1, 5, "2026-12-02"};
    {
        const snake::FullDisk full;
        EXPECT_FALSE(save_records_to(path.c_str(), records));
    }
    EXPECT_EQ(file_contents(path), before);
    EXPECT_TRUE(snake::temporaries_beside(path).empty());
    EXPECT_FALSE(save_records_to((sandbox_dir() + "/no-such-folder/rekordy.txt").c_str(), records));
}

}  // namespace
