// The level tool's reading and writing: the careful check of a level file,
// the packed layout against the game's own reader, the readable sources.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/headless.hpp"
#include "world/level_check.hpp"
#include "world/level_layout.hpp"
#include "level_source.hpp"
#include "world/board.hpp"
#include "world/level_file.hpp"

namespace {

// Two small fair levels: a wall on row 0, an item and a piece of food.
std::vector<LevelGrid> two_levels()
{
    LevelGrid first = empty_grid();
    LevelGrid second = empty_grid();
    for (int col = 0; col < BOARD_COLS; ++col)
        first[0][col] = second[0][col] = CELL_WALL;
    // Grids are indexed row first, the other way round from Board. The food at column 17, row 9 is
    // the piece that the walled-in case below shuts off.
    first[5][3] = CELL_ITEM;
    first[9][17] = CELL_FOOD;
    // This is the second level's only piece, so blanking that one code is enough to leave it with
    // nothing to collect.
    second[16][20] = CELL_ITEM;
    return {first, second};
}

// Byte offset of a cell's token in the packed file.
std::size_t token_at(int level, int col, int row)
{
    // Levels count from 1, columns and rows from 0. Level 2, column 7, row 2 gives 1107 + 130 + 21
    // = 1258. A code is right-aligned in its three characters, so the digit itself sits 2 bytes
    // further on.
    return static_cast<std::size_t>((level - 1) * LEVEL_STRIDE_BYTES + row * LINE_BYTES + col * CODE_WIDTH);
}

TEST(LevelTool, PackedLevelsAreWhatTheGameReads)
{
    const std::vector<LevelGrid> levels = two_levels();
    const std::string text = level_file_text(levels);
    EXPECT_EQ(text.size(), 2u * LEVEL_STRIDE_BYTES);
    const std::string path = sandbox_dir() + "/media/packed-under-test.txt";
    write_media_file("packed-under-test.txt", text);
    ASSERT_EQ(count_levels_in(path.c_str()), 2);
    for (int n = 1; n <= 2; ++n) {
        // Cleared before each load so that cells left from the first level cannot pass for the
        // second's.
        clear_board();
        load_level_from(path.c_str(), n);
        for (int row = 0; row < BOARD_ROWS; ++row)
            for (int col = 0; col < BOARD_COLS; ++col)
                ASSERT_EQ(Board[col][row], levels[n - 1][row][col]) << "level " << n << " column " << col << " row "
                                                                    << row;
    }
    remove_media_file("packed-under-test.txt");

    const CheckedFile checked = check_level_text(text);
    EXPECT_TRUE(checked.problems.empty());
    EXPECT_EQ(checked.levels, levels);
    // Without its last two bytes the file has 2212, still enough for the second level's 17 full
    // rows.
    EXPECT_TRUE(check_level_text(text.substr(0, text.size() - 2)).problems.empty()) << "the last separator may go";
}

// One fault each in an otherwise good file, and where the check puts it.
TEST(LevelTool, CheckPlacesEveryFaultAtItsLevelByteLineAndColumn)
{
    const std::string good = level_file_text(two_levels());
    // Works on a fresh copy, so faults do not pile up from case to case. An erase of 0 inserts,
    // and an empty insert cuts bytes out.
    const auto with = [&](std::size_t at, std::size_t erase, const std::string& insert) {
        return std::string(good).replace(at, erase, insert);
    };
    const std::size_t level2 = LEVEL_STRIDE_BYTES;
    const std::size_t start_token = token_at(1, START_COL, START_ROW);
    // Bytes count from 0, lines and columns from 1. Level 0 marks a problem of the file as a
    // whole, such as a count that disagrees.
    struct Expected {
        int level;
        long long byte, line, column;
        const char* words;
    };
    struct Case {
        const char* fault;
        std::string bytes;
        std::vector<Expected> problems;
    };
    const std::vector<Case> cases = {
        {"LF alone", with(level2 + 63, 1, ""), {{2, 1170, 19, 64, "ends in LF alone"}}},
        {"an extra space", with(token_at(1, 4, 3), 0, " "),
         {{1, 3 * 65 + 12, 4, 13, "'   ' is not a code"},
          {1, 3 * 65 + 63, 4, 64, "row 3 has 64 characters"},
          {2, 1108, 19, 1, "read from the wrong place"}}},
        {"a code the game does not know", with(token_at(2, 7, 2) + 2, 1, "5"),
         {{2, static_cast<long long>(token_at(2, 7, 2) + 2), 21, 24, "code 5 is not one a level may hold"}}},
        {"a letter", with(token_at(1, 0, 16), 3, "  x"),
         {{1, static_cast<long long>(token_at(1, 0, 16)), 17, 1, "'  x' is not a code"}}},
        {"the separator missing", with(LEVEL_BLOCK_BYTES, 2, ""),
         {{1, 1105, 18, 1, "no empty separator line"}, {2, 1105, 18, 1, "read from the wrong place"}}},
        {"a wall on the start cell", with(start_token + 2, 1, "3"),
         {{1, static_cast<long long>(start_token), 14, 31, "a wall on the start cell"}}},
        {"food walled in", with(token_at(1, 17, 8) + 2, 1, "3").replace(token_at(1, 16, 9) + 2, 1, "3")
                               .replace(token_at(1, 18, 9) + 2, 1, "3").replace(token_at(1, 17, 10) + 2, 1, "3"),
         {{1, static_cast<long long>(token_at(1, 17, 9)), 10, 52, "food that no path from the start reaches"}}},
        {"nothing to collect", with(token_at(2, 20, 16) + 2, 1, "0"),
         {{2, 1107, 19, 1, "nothing to collect"}}},
        {"a row missing", with(level2 + 5 * 65, 65, ""),
         {{2, level2 + 16 * 65, 35, 1, "only 16 rows"}, {0, 2149, 36, 1, "the game counts 1 levels"}}},
        {"cut short", good.substr(0, level2 + 3 * 65 + 10),
         {{2, level2 + 3 * 65 + 10, 22, 11, "row 3 has 10 characters"},
          {2, level2 + 3 * 65 + 10, 22, 11, "the file ends inside it"},
          {2, level2 + 3 * 65 + 10, 22, 11, "the file ends after 4 of the level's 17 rows"},
          {0, level2 + 3 * 65 + 10, 22, 11, "the game counts 1 levels"}}},
        {"nothing at all", "", {{0, 0, 1, 1, "no level in the file"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        const CheckedFile checked = check_level_text(c.bytes);
        // Asserted, not just expected, since the loop below indexes both lists together. The order
        // of the problems is therefore part of what is tested.
        ASSERT_EQ(checked.problems.size(), c.problems.size());
        for (std::size_t i = 0; i < c.problems.size(); ++i) {
            const FileProblem& got = checked.problems[i];
            const Expected& want = c.problems[i];
            EXPECT_EQ(got.level, want.level) << got.text;
            EXPECT_EQ(got.byte, want.byte) << got.text;
            EXPECT_EQ(got.line, want.line) << got.text;
            EXPECT_EQ(got.column, want.column) << got.text;
            EXPECT_NE(got.text.find(want.words), std::string::npos) << got.text;
        }
    }
}

TEST(LevelTool, GarbageIsCountedNotListedWithoutEnd)
{
    // Line ends alone form no level, and they bring more problems than the list may hold. The rest
    // must show up in the count of unlisted ones.
    const CheckedFile checked = check_level_text(std::string(200'000, '\n'));
    EXPECT_EQ(checked.problems.size(), MOST_LISTED_PROBLEMS);
    EXPECT_GT(checked.unlisted_problems, 0);
    EXPECT_TRUE(checked.levels.empty());
}

const char* const FAIR_SOURCE =
    "; A test room\r\n"
    "\r\n"
    "#####################\r\n"
    ".....................\r\n"
    "...o.................\r\n"
    ".....................\r\n"
    ".....................\r\n"
    ".....................\r\n"
    ".....................\r\n"
    ".....................\r\n"
    ".....................\r\n"
    "................*....\r\n"
    ".....................\r\n"
    ".....................\r\n"
    ".....................\r\n"
    "..........S..........\r\n"
    ".....................\r\n"
    ".....................\r\n"
    "....................#\r\n";

TEST(LevelTool, ASourceReadsAsItsGridAndShowsAsItself)
{
    const SourceLevel level = read_level_source(FAIR_SOURCE);
    // The message is built only when the check fails, so front() is not called on the empty list
    // of a good source.
    EXPECT_TRUE(level.problems.empty()) << level.problems.front().text;
    EXPECT_EQ(level.title, "A test room");
    EXPECT_EQ(level.grid[0][0], CELL_WALL);
    EXPECT_EQ(level.grid[2][3], CELL_ITEM);
    EXPECT_EQ(level.grid[9][16], CELL_FOOD);
    // The S only marks the place: the start cell reads as an ordinary empty one.
    EXPECT_EQ(level.grid[START_ROW][START_COL], CELL_EMPTY);
    EXPECT_EQ(level.grid[16][20], CELL_WALL);

    // The written text need not match the fixture's characters. What has to survive the round trip
    // is the grid and the title.
    const SourceLevel again = read_level_source(level_source_text(level.grid, level.title));
    EXPECT_TRUE(again.problems.empty());
    EXPECT_EQ(again.grid, level.grid);
    EXPECT_EQ(again.title, level.title);
}

TEST(LevelTool, SourceProblemsNameTheirLineAndColumn)
{
    const std::string fair = FAIR_SOURCE;
    // Line n of the fixture (1-based) begins after n - 1 line ends.
    const auto line_start = [&](int line) {
        std::size_t at = 0;
        for (int n = 1; n < line; ++n)
            at = fair.find('\n', at) + 1;
        return at;
    };
    struct Case {
        const char* fault;
        std::string text;
        int line, column;
        const char* words;
    };
    // Offsets come from the unchanged fixture, and chained replacements swap three characters for
    // three, so they stay valid. A short row is placed where its missing mark would be, column 21
    // after 20 marks, and a missing S at the start cell. The walled-in food keeps open cells
    // diagonally above it and still counts as out of reach: paths run along rows and columns only.
    const std::vector<Case> cases = {
        {"an unknown mark", std::string(fair).replace(line_start(5) + 7, 1, "x"), 5, 8, "'x' is no mark"},
        {"a short row", std::string(fair).erase(line_start(6), 1), 6, 21, "a row of 20 marks"},
        {"S elsewhere", std::string(fair).replace(line_start(4) + 2, 1, "S"), 4, 3, "S on board column 2, row 1"},
        {"no S", std::string(fair).replace(line_start(16) + 10, 1, "."), 16, 11, "mark it S"},
        {"a row too many", fair + ".....................\n", 20, 1, "an 18th row"},
        {"a row too few", fair.substr(0, line_start(19)), 19, 1, "only 16 rows"},
        {"food out of reach", std::string(fair).replace(line_start(11) + 16, 3, "#.#")
                                  .replace(line_start(12) + 15, 3, "#*#").replace(line_start(13) + 15, 3, "###"),
         12, 17, "food that no path from the start reaches"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        const SourceLevel level = read_level_source(c.text);
        // Checked first because front() needs a problem to return. Only the first one is compared,
        // so a fault may bring others after it.
        ASSERT_FALSE(level.problems.empty());
        EXPECT_EQ(level.problems.front().line, c.line) << level.problems.front().text;
        EXPECT_EQ(level.problems.front().column, c.column) << level.problems.front().text;
        EXPECT_NE(level.problems.front().text.find(c.words), std::string::npos) << level.problems.front().text;
    }
}

TEST(LevelTool, SourceNamesGiveTheLevelNumber)
{
    struct Case {
        const char* name;
        int number;
    };
    // The number has to open the name and be followed by a dash, and leading zeros are allowed, as
    // in 07. A result of 0 means no level number: the four digits of 0007 are refused, as is a
    // name without digits or without the dash.
    for (const Case& c : {Case{"07-spiral.txt", 7}, Case{"12-x.txt", 12}, Case{"3-x.txt", 3}, Case{"spiral.txt", 0},
                          Case{"07.txt", 0}, Case{"0007-x.txt", 0}, Case{"-x.txt", 0}})
        EXPECT_EQ(source_level_number(c.name), c.number) << c.name;
}

}  // namespace
