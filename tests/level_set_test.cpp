// Level sets on disk: read with the level tool's check and refused with its
// words when they are off the layout, written in the very bytes the tool's
// pack makes, named safely, listed, and each with a saved game of its own.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "harness/headless.hpp"
#include "helpers/level_sets.hpp"
#include "world/level_check.hpp"
#include "world/level_file.hpp"
#include "world/level_layout.hpp"
#include "world/level_set.hpp"

namespace {

namespace fs = std::filesystem;
using namespace snake;

// The game's own file was packed by the level tool from levels/: read as a
// set and saved, it comes out byte for byte, and the game's reader reads
// the saved copy as the very levels the check read.
TEST(LevelSet, SavingGivesTheBytesTheLevelToolPacks)
{
    std::vector<LevelGrid> levels;
    std::vector<std::string> problems;
    ASSERT_TRUE(read_level_set(LEVEL_FILE, levels, problems)) << (problems.empty() ? "" : problems[0]);
    ASSERT_EQ(levels.size(), 20u);
    const std::string saved = in_sandbox("copy.txt");
    ASSERT_TRUE(write_level_set(saved, levels));
    EXPECT_EQ(file_contents(saved), file_contents(LEVEL_FILE));
    EXPECT_EQ(count_levels_in(saved.c_str()), 20);
    for (int n = 1; n <= 20; ++n) {
        clear_board();
        load_level_from(saved.c_str(), n);
        for (int row = 0; row < BOARD_ROWS; ++row)
            for (int col = 0; col < BOARD_COLS; ++col)
                ASSERT_EQ(Board[col][row], levels[n - 1][row][col]) << n;
    }
    fs::remove(saved);
}

// A level that is no fit to play yet (nothing to collect, a piece walled
// in) is still a set: the editor opens it for the player to mend.
TEST(LevelSet, ALevelNotFitToPlayYetIsStillASet)
{
    std::vector<LevelGrid> levels = two_levels();
    levels.push_back(empty_grid());
    levels[0][16][20] = CELL_FOOD;
    levels[0][15][20] = levels[0][16][19] = CELL_WALL;
    const std::string path = in_sandbox("unfinished.txt");
    write_file(path, level_file_text(levels));
    std::vector<LevelGrid> read;
    std::vector<std::string> problems;
    EXPECT_TRUE(read_level_set(path, read, problems));
    EXPECT_EQ(read, levels);
    EXPECT_TRUE(problems.empty());
}

// Every line of the set, LF for its CR LF.
std::string with_lf(const std::string& bytes)
{
    std::string lf_only;
    for (const char c : bytes)
        if (c != '\r')
            lf_only += c;
    return lf_only;
}

// Blanks added at the end of every line.
std::string with_trailing(const std::string& bytes, const std::string& blanks)
{
    std::string text;
    for (const char c : bytes) {
        if (c == '\r' || (c == '\n' && (text.empty() || text.back() != '\r')))
            text += blanks;
        text += c;
    }
    return text;
}

constexpr const char* BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// A set comes back from git, mail or another editor with other line ends,
// blanks after its lines or at its end, a byte-order mark: it is read as
// the same levels, counted as the list counts them, and saved in the exact
// layout again.
TEST(LevelSet, ASharedSetIsTheSameSetWhateverItsLineEndsBlanksAndMark)
{
    const std::string exact = level_file_text(two_levels());
    const std::string lf = with_lf(exact);
    const std::string no_separator = exact.substr(0, exact.size() - 2);
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"as saved", exact},
        {"LF line ends", lf},
        {"LF in the second level only", exact.substr(0, LEVEL_STRIDE_BYTES) + with_lf(exact.substr(LEVEL_STRIDE_BYTES))},
        {"without the last separator", no_separator},
        {"without the last line end", no_separator.substr(0, no_separator.size() - 2)},
        {"LF, without the last line end", lf.substr(0, lf.size() - 2)},
        {"blanks after every line", with_trailing(exact, "  ")},
        {"a tab and a blank after every LF line", with_trailing(lf, "\t ")},
        {"a blank line at the end", exact + "\r\n"},
        {"blank lines at the end, one of blanks", lf + "\n  \n\n"},
        {"a byte-order mark", BYTE_ORDER_MARK + exact},
        {"all of them", BYTE_ORDER_MARK + with_trailing(lf, " ") + " \n\n"},
    };
    const std::string path = in_sandbox("shared.txt");
    const std::string saved = in_sandbox("saved.txt");
    for (const Case& c : cases) {
        write_file(path, c.bytes);
        std::vector<LevelGrid> levels;
        std::vector<std::string> problems;
        EXPECT_TRUE(read_level_set(path, levels, problems)) << c.what << ": " << (problems.empty() ? "" : problems[0]);
        EXPECT_EQ(levels, two_levels()) << c.what;
        EXPECT_EQ(set_level_count(path), 2) << c.what;
        ASSERT_TRUE(write_level_set(saved, levels));
        EXPECT_EQ(file_contents(saved), exact) << c.what;
        EXPECT_EQ(file_contents(path), c.bytes) << c.what << ": read, not rewritten";
    }
    fs::remove(saved);
}

// Every bad file is refused with the check's own words, placed at its file,
// line, column, level and byte, and left exactly as it was.
TEST(LevelSet, AFileOffTheLayoutIsRefusedWithTheLevelToolsWordsAndLeftAlone)
{
    const std::string good = level_file_text(two_levels());
    std::string too_many;
    for (int n = 0; n <= MOST_LEVELS; ++n)
        too_many += level_file_text({empty_grid()});
    struct Case {
        const char* what;
        std::string bytes;
        const char* words;
    };
    const std::vector<Case> cases = {
        {"an empty file", "", "bad.txt:1:1: byte 0: no level in the file"},
        {"only blank lines", "\r\n \n\n", "bad.txt:1:1: byte 0: no level in the file"},
        {"a code no level holds", std::string(good).replace(2, 1, "5"),
         "bad.txt:1:3: level 1, byte 2: board column 0, row 0: code 5 is not one a level may hold"},
        // An editor counts no column for the mark; the byte is the file's.
        {"a code no level holds, after a mark", BYTE_ORDER_MARK + std::string(good).replace(2, 1, "5"),
         "bad.txt:1:3: level 1, byte 5: board column 0, row 0: code 5 is not one a level may hold"},
        {"a row a code short, LF line ends", with_lf(good).erase(64 * 3, 3),
         "bad.txt:4:61: level 1, byte 252: row 3 has 60 characters, not 63"},
        {"two blank lines between the levels", std::string(good).insert(LEVEL_STRIDE_BYTES, "\r\n"),
         "bad.txt:19:1: level 2, byte 1107: an empty line where a level should begin"},
        {"a letter for a code", std::string(good).replace(1107 + 2, 1, "x"),
         "bad.txt:19:1: level 2, byte 1107: board column 0, row 0: '  x' is not a code"},
        {"one level more than the layout counts", too_many, "553 levels; the file can hold at most 552"},
        {"a file larger than any set", std::string(LEVEL_SET_MAX_BYTES + 1, ' '), "larger than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        const std::string path = in_sandbox("bad.txt");
        write_file(path, c.bytes);
        std::vector<LevelGrid> levels;
        std::vector<std::string> problems;
        EXPECT_FALSE(read_level_set(path, levels, problems)) << c.what;
        EXPECT_TRUE(levels.empty()) << c.what;
        ASSERT_FALSE(problems.empty()) << c.what;
        EXPECT_NE(problems[0].find(c.words), std::string::npos) << c.what << ": " << problems[0];
        EXPECT_EQ(file_contents(path), c.bytes) << c.what;
    }
    std::vector<LevelGrid> levels;
    std::vector<std::string> problems;
    fs::create_directory(in_sandbox("a-folder.txt"));
    EXPECT_FALSE(read_level_set(in_sandbox("a-folder.txt"), levels, problems));
    EXPECT_FALSE(read_level_set(in_sandbox("nowhere.txt"), levels, problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("nowhere.txt: cannot be read"), std::string::npos);
}

TEST(LevelSet, ANameIsMendedBeforeAFileIsMadeOfIt)
{
    struct Case {
        std::string wanted;
        std::string name;
    };
    const std::vector<Case> cases = {
        {"Zamki Ani", "Zamki Ani"},
        {"Łąka źródeł", "Łąka źródeł"},
        {"../../etc/passwd", "-..-etc-passwd"},
        {"a/b\\c:d*e?f\"g<h>i|j", "a-b-c-d-e-f-g-h-i-j"},
        {".ukryty", "ukryty"},
        {"  spacje i kropki. . ", "spacje i kropki"},
        {"tab\there\nline", "tab-here-line"},
        {std::string("bad\xff" "utf\xc3"), "bad-utf-"},
        {std::string("overlong \xc0\xaf slash"), "overlong -- slash"},
        {" . . ", ""},
        {"", ""},
        {std::string(60, 'x'), std::string(SET_NAME_MAX_LETTERS, 'x')},
        {std::string(39, 'x') + "ąę", std::string(39, 'x') + "ą"},
        // The names Windows keeps for its devices, in any case, with or
        // without something after a dot.
        {"CON", "CON-"},
        {"con", "con-"},
        {"Nul.zamki", "Nul-.zamki"},
        {"aux .txt", "aux- .txt"},
        {"PRN.", "PRN-"},
        {"COM1", "COM1-"},
        {"lpt9.backup", "lpt9-.backup"},
        {"COM\xC2\xB9", "COM\xC2\xB9-"},
        {"CONOUT$", "CONOUT$-"},
        {"CON" + std::string(40, ' ') + "x", "CON-"},
        {"NUL." + std::string(36, 'x'), "NUL-." + std::string(35, 'x')},
        {"COM10", "COM10"},
        {"COM", "COM"},
        {"LPT", "LPT"},
        {"Console", "Console"},
        {"CON-", "CON-"},
        {"Zamki.con", "Zamki.con"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mended_set_name(c.wanted), c.name) << c.wanted;
        EXPECT_EQ(mended_set_name(c.name), c.name) << "mending a mended name changes nothing: " << c.name;
    }
    EXPECT_EQ(set_name_of("/home/ania/Pobrane/Zamki Ani.txt"), "Zamki Ani");
    EXPECT_EQ(set_name_of("zamki"), "zamki");
    EXPECT_EQ(level_set_path("Zamki Ani"), "media/levels/Zamki Ani.txt");
    EXPECT_EQ(set_progress_path("Zamki Ani"), "media/stg-Zamki Ani.txt");
}

TEST(LevelSet, TheListHoldsTheSetsOfTheFolderByName)
{
    fs::remove_all(level_sets_dir());
    EXPECT_TRUE(level_set_names().empty()) << "no folder yet";
    ASSERT_TRUE(make_level_sets_dir());
    for (const char* file : {"b.txt", "a.txt", "notes.md", ".hidden.txt", "half.txt.tmp"})
        write_file(level_sets_dir() + "/" + file, level_file_text({empty_grid()}));
    fs::create_directory(level_sets_dir() + "/folder.txt");
    EXPECT_EQ(level_set_names(), (std::vector<std::string>{"a", "b"}));
    fs::remove_all(level_sets_dir());
}

}  // namespace
