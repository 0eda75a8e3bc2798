#include <gtest/gtest.h>


#include <filesystem>
#include <string>

#include "harness/headless.hpp"
#include "helpers/full_disk.hpp"
#include "helpers/pipes_and_links.hpp"
#include "helpers/temporaries.hpp"
#include "world/records_file.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::string path_of(const char* name) { return sandbox_dir() + "/media/" + name; }

// What a file holds, one word a record: "-" for none, else value@date.
std::string summary(const Records& records)
{
    std::string words;
    for (const Record& record : records.kinds)
        words += (words.empty() ? "" : " ") + (record.set ? std::to_string(record.value) + "@" + record.date : "-");
    return words;
}

Records read_fixture(const std::string& bytes)
{
    write_media_file("records-under-test.txt", bytes);
    Records records;
    records.kinds[RECORD_LEVEL] = {1, 99, "2000-01-01"};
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
        EXPECT_EQ(summary(read_fixture(c.bytes)), c.expected);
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
        records.kinds[RECORD_LEVEL] = {1, 99, "2000-01-01"};
        load_records_from(path.string().c_str(), records);
        EXPECT_EQ(summary(records), "- - - -");
    }
    // Good lines, but far more than the game ever writes: no file of its own.
    std::string huge = FULL_FILE;
    while (huge.size() <= 16 * 1024)
        huge += "# " + std::string(100, 'x') + "\n";
    EXPECT_EQ(summary(read_fixture(huge)), "- - - -");
    huge.resize(16 * 1024);
    EXPECT_EQ(summary(read_fixture(huge)), "23@2026-12-16 135@2026-12-15 7@2026-11-30 65@2024-02-29")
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
    records.kinds[RECORD_SNAKE_LENGTH] = {1, 13, "2027-03-05"};
    ASSERT_TRUE(save_records_to(path.c_str(), records));
    const std::string written = file_contents(path);
    EXPECT_NE(written.find("\nlabirynt-najmniej-zyc 2 2027-03-01\n"), std::string::npos) << written;
    EXPECT_NE(written.find("\ntryb_2 poziom=4\tdata=2027-03-02\n"), std::string::npos) << written;
    EXPECT_NE(written.find("\nklasyczny-waz 13 2027-03-05\n"), std::string::npos) << written;
    for (const char* gone : {"junk", "labirynt-poziom", "klasyczny-waz 12", "\r"})
        EXPECT_EQ(written.find(gone), std::string::npos) << gone << " in " << written;

    Records again;
    load_records_from(path.c_str(), again);
    EXPECT_EQ(summary(again), "13@2027-03-05 - - -");
    EXPECT_EQ(again.other_lines, records.other_lines);
    EXPECT_EQ(records_text(again), written) << "a second rewrite changes nothing";
}

TEST(RecordsFile, TheLinesKeptForALaterVersionStayFewAndShort)
{
    std::string many;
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
    records.kinds[RECORD_SNAKE_LENGTH] = {1, 356, "2026-12-16"};
    records.kinds[RECORD_LEVEL] = {1, 20, "2026-12-01"};
    records.kinds[RECORD_WON_SECONDS_LEFT] = {1, 0, "2026-12-02"};
    const std::string path = path_of("written-under-test.txt");
    ASSERT_TRUE(save_records_to(path.c_str(), records));
    const std::string written = file_contents(path);
    EXPECT_EQ(written.substr(written.find("\nklasyczny")),
              "\nklasyczny-waz 356 2026-12-16\nlabirynt-poziom 20 2026-12-01\nlabirynt-wygrana 0 2026-12-02\n");
    EXPECT_EQ(written[0], '#') << "a comment says what the lines are";
    EXPECT_TRUE(snake::temporaries_beside(path).empty());
    Records back;
    load_records_from(path.c_str(), back);
    EXPECT_EQ(summary(back), summary(records));
}

TEST(RecordsFile, AFailedWriteLeavesTheOldFileWhole)
{
    const std::string path = path_of("kept-records-under-test.txt");
    Records records;
    records.kinds[RECORD_LEVEL] = {1, 4, "2026-12-01"};
    ASSERT_TRUE(save_records_to(path.c_str(), records));
    const std::string before = file_contents(path);
    records.kinds[RECORD_LEVEL] = {1, 5, "2026-12-02"};
    {
        const snake::FullDisk full;
        EXPECT_FALSE(save_records_to(path.c_str(), records));
    }
    EXPECT_EQ(file_contents(path), before);
    EXPECT_TRUE(snake::temporaries_beside(path).empty());
    EXPECT_FALSE(save_records_to((sandbox_dir() + "/no-such-folder/rekordy.txt").c_str(), records));
}

}  // namespace
