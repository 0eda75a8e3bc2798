/*
 * Checks how the game counts the levels in a file and loads one of them into the shared Board.
 * Apart from the last test, which reads the shipped file, each test puts bytes of its own, or no
 * regular file at all, at one sandbox path and then asks for a count or a level by number. Before
 * a load the board is filled with 7, a value the test levels do not use, so a cell still holding 7
 * was not read. That is how a refused level, or a read broken off part way, shows itself.
 */
#include <gtest/gtest.h>


#include <climits>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "harness/headless.hpp"
#include "helpers/pipes_and_links.hpp"
#include "world/level_layout.hpp"
#include "world/board.hpp"
#include "world/level_file.hpp"

namespace {

// Levels in the exact layout, as the level tool writes them, each level
// filled with one code.
std::string levels_of(std::initializer_list<int> codes)
{
    std::vector<LevelGrid> levels;
    for (const int code : codes) {
        LevelGrid grid;
        for (auto& row : grid)
            row.fill(code);
        levels.push_back(grid);
    }
    return level_file_text(levels);
}

std::string with_line_feeds(std::string text)
{
    // Erasing the CR leaves the LF at the same index, so the next search goes on from there
    // without skipping a byte.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 1);
    return text;
}

std::string fixture_path() { return sandbox_dir() + "/media/levels-under-test.txt"; }

void write_levels(const std::string& bytes) { write_media_file("levels-under-test.txt", bytes); }

void fill_board(int code)
{
    for (auto& column : Board)
        for (int& cell : column)
            cell = code;
}

int load(int level_number)
{
    // The fill wipes what an earlier load left, so a result of 7 means that this load stored
    // nothing in the first cell.
    fill_board(7);
    load_level_from(fixture_path().c_str(), level_number);
    return Board[0][0];
}

TEST(LevelFile, CountsLevelsFromTheSizeAlone)
{
    struct Case {
        std::size_t bytes;
        int levels;
    };
    // A level is 17 rows of 65 bytes, 1105 in all, and 2 bytes of separator follow it. The last
    // separator may be absent: 2212 is 1107 + 1105 and counts two, while 1104 is one byte short of
    // a single level.
    for (const Case& c : {Case{0, 0}, Case{1104, 0}, Case{1105, 1}, Case{1107, 1}, Case{2212, 2},
                          Case{2214, 2}, Case{1107 * 552, 552}}) {
        write_levels(std::string(c.bytes, ' '));
        EXPECT_EQ(count_levels_in(fixture_path().c_str()), c.levels) << c.bytes << " bytes";
    }
    remove_media_file("levels-under-test.txt");
    EXPECT_EQ(count_levels_in(fixture_path().c_str()), 0) << "missing file";
}

// A pipe in place of the level file would hold the open for ever; a
// directory would be measured as a few empty levels.
TEST(LevelFile, OnlyARegularFileHoldsLevels)
{
    namespace fs = std::filesystem;
    const std::string path = fixture_path();
    for (const char* kind : {"directory", "pipe"}) {
        SCOPED_TRACE(kind);
        // The name has to be free before a directory or a pipe can take it.
        remove_media_file("levels-under-test.txt");
        if (std::string(kind) == "pipe" && !HAS_PIPES_AND_LINKS)
            continue;
        if (std::string(kind) == "pipe")
            ASSERT_TRUE(make_pipe(path));
        else
            fs::create_directory(path);
        EXPECT_EQ(count_levels_in(path.c_str()), 0);
        EXPECT_EQ(load(1), 7);
        fs::remove(path);
    }
}

TEST(LevelFile, ReadsEachLevelFromItsStride)
{
    write_levels(levels_of({1, 2, 3}));
    EXPECT_EQ(load(1), 1);
    EXPECT_EQ(load(2), 2);
    EXPECT_EQ(load(3), 3);
    EXPECT_EQ(Board[BOARD_COLS - 1][BOARD_ROWS - 1], 3);
}

TEST(LevelFile, LevelsOutsideTheFileReadNothing)
{
    write_levels(levels_of({1, 2}));
    // Besides the near misses on both sides, the int extremes try numbers whose product with the
    // stride does not fit an int.
    for (int outside : {3, 4, 0, -1, INT_MIN, INT_MAX}) {
        EXPECT_EQ(load(outside), 7) << "level " << outside;
        EXPECT_EQ(Board[BOARD_COLS - 1][BOARD_ROWS - 1], 7) << "level " << outside;
    }
}

TEST(LevelFile, AStrayTokenKeepsEveryLaterCell)
{
    std::string bytes = levels_of({3});
    // Row 5, column 3: the third character of the fourth code of line 5.
    bytes[5 * 65 + 3 * 3 + 2] = 'x';
    write_levels(bytes);
    load(1);
    for (int row = 0; row < BOARD_ROWS; ++row) {
        for (int col = 0; col < BOARD_COLS; ++col) {
            // The file runs row by row though Board is indexed column first, so "before" means an
            // earlier row, or the same row further left.
            const bool read_before = row < 5 || (row == 5 && col < 3);
            EXPECT_EQ(Board[col][row], read_before ? 3 : 7) << col << "," << row;
        }
    }
}

TEST(LevelFile, NumbersAreStoredAsTheyAreUnlessTheyOverflow)
{
    std::string bytes = levels_of({0});
    bytes.replace(0, 3, " -4");
    bytes.replace(3, 3, "  9");
    // Row 1 starts with a number far beyond an int: that read fails.
    bytes.replace(65, 3, "999");
    bytes.insert(65, "99999999999");
    write_levels(bytes);
    load(1);
    EXPECT_EQ(Board[0][0], -4);
    EXPECT_EQ(Board[1][0], 9);
    EXPECT_EQ(Board[20][0], 0);
    EXPECT_EQ(Board[0][1], 7);
    EXPECT_EQ(Board[20][16], 7);
}

TEST(LevelFile, PlainLineFeedsReadTheFirstLevelButMissTheCount)
{
    // Dropping 18 CRs leaves 1089 bytes, below the 1105 a level needs, yet the codes still parse
    // because they are read as numbers parted by white space.
    write_levels(with_line_feeds(levels_of({2})));
    EXPECT_EQ(count_levels_in(fixture_path().c_str()), 0);
    EXPECT_EQ(load(1), 2);
    EXPECT_EQ(Board[20][16], 2);
    // Three such blocks count two levels, and the second starts mid-block.
    write_levels(with_line_feeds(levels_of({2, 2, 2})));
    EXPECT_EQ(count_levels_in(fixture_path().c_str()), 2);
}

TEST(LevelFile, TheShippedLevelsAreAllThere)
{
    const int levels = count_levels();
    ASSERT_GE(levels, 3);
    for (int n = 1; n <= levels; ++n) {
        // Refilled for each level, so a cell that was not read fails the range check below instead
        // of passing with the last level's code.
        fill_board(7);
        load_level_from(LEVEL_FILE, n);
        int walls = 0;
        for (int col = 0; col < BOARD_COLS; ++col) {
            for (int row = 0; row < BOARD_ROWS; ++row) {
                EXPECT_TRUE(Board[col][row] >= CELL_EMPTY && Board[col][row] <= CELL_WALL)
                    << "level " << n << " cell " << col << "," << row;
                walls += Board[col][row] == CELL_WALL;
            }
        }
        EXPECT_EQ(Board[10][13], CELL_EMPTY) << "level " << n << " start cell";
        EXPECT_GT(walls, 0) << "level " << n;
    }
}

}  // namespace
