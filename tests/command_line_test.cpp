// The game's own options (--edit [FILE], --levels FILE), the sets they name
// read before the window opens and refused with the level tool's words, and
// a set played with a saved game of its own beside the game's.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/classic_choice.hpp"
#include "app/command_line.hpp"
#include "app/levels_in_play.hpp"
#include "app/play_setup.hpp"
#include "app/saved_game.hpp"
#include "harness/headless.hpp"
#include "harness/scripted_host.hpp"
#include "helpers/languages.hpp"
#include "world/geometry.hpp"
#include "world/level_file.hpp"
#include "world/level_layout.hpp"
#include "world/player_files.hpp"
#include "world/progress_file.hpp"
#include "world/settings.hpp"

namespace {

namespace fs = std::filesystem;

bool read_words(std::vector<std::string> words, CommandLine& command)
{
    std::vector<char*> argv;
    static char program[] = "glidora";
    argv.push_back(program);
    for (std::string& word : words)
        argv.push_back(word.data());
    testing::internal::CaptureStderr();
    const bool read = read_command_line(static_cast<int>(argv.size()), argv.data(), command);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.empty(), read) << "the usage, and only for words refused: " << said;
    return read;
}

TEST(CommandLine, TheGameTakesEditAndLevels)
{
    struct Case {
        std::vector<std::string> words;
        bool read;
        bool edit;
        std::string edit_file;
        std::string levels_file;
    };
    const std::vector<Case> cases = {
        {{}, true, false, "", ""},
        {{"--edit"}, true, true, "", ""},
        {{"--edit", "zamki.txt"}, true, true, "zamki.txt", ""},
        {{"--levels", "/tmp/od ani/zamki.txt"}, true, false, "", "/tmp/od ani/zamki.txt"},
        {{"--levels"}, false, false, "", ""},
        {{"--levels", ""}, false, false, "", ""},
        {{"--edit", "--levels"}, false, false, "", ""},
        {{"--edit", "a", "b"}, false, false, "", ""},
        {{"--levels", "a", "--edit"}, false, false, "", ""},
        {{"zamki.txt"}, false, false, "", ""},
        {{"--help"}, false, false, "", ""},
    };
    for (const Case& c : cases) {
        CommandLine command;
        std::string shown;
        for (const std::string& word : c.words)
            shown += word + " ";
        EXPECT_EQ(read_words(c.words, command), c.read) << shown;
        if (!c.read)
            continue;
        EXPECT_EQ(command.edit, c.edit) << shown;
        EXPECT_EQ(command.edit_file, c.edit_file) << shown;
        EXPECT_EQ(command.levels_file, c.levels_file) << shown;
    }
}

// The classic's options for the run, each once, beside --levels or alone;
// a value out of its list, an option twice or beside --edit is refused.
TEST(CommandLine, TheClassicsOptionsAreTakenForTheRun)
{
    struct Case {
        std::vector<std::string> words;
        bool read;
        ClassicOptions options;
        bool speed, edges, food;
    };
    const std::vector<Case> cases = {
        {{"--speed", "3"}, true, {3, EDGES_WALLS, 1}, true, false, false},
        {{"--edges", "open", "--food", "5", "--speed", "5"}, true, {5, EDGES_OPEN, 5}, true, true, true},
        {{"--food", "1", "--levels", "zamki.txt"}, true, {1, EDGES_WALLS, 1}, false, false, true},
        {{"--edges", "walls"}, true, {1, EDGES_WALLS, 1}, false, true, false},
        {{"--speed", "0"}, false, {}, false, false, false},
        {{"--speed", "6"}, false, {}, false, false, false},
        {{"--speed", "x2"}, false, {}, false, false, false},
        {{"--speed"}, false, {}, false, false, false},
        {{"--edges", "wrap"}, false, {}, false, false, false},
        {{"--food", "2"}, false, {}, false, false, false},
        {{"--food", "3", "--food", "5"}, false, {}, false, false, false},
        {{"--speed=3"}, false, {}, false, false, false},
        {{"--edit", "--speed", "2"}, false, {}, false, false, false},
        {{"--speed", "2", "--edit"}, false, {}, false, false, false},
        {{"--levels", "a", "--levels", "b"}, false, {}, false, false, false},
    };
    for (const Case& c : cases) {
        CommandLine command;
        std::string shown;
        for (const std::string& word : c.words)
            shown += word + " ";
        EXPECT_EQ(read_words(c.words, command), c.read) << shown;
        if (!c.read)
            continue;
        EXPECT_TRUE(command.classic == c.options) << shown;
        EXPECT_EQ(command.classic_named[OPTION_SPEED], c.speed) << shown;
        EXPECT_EQ(command.classic_named[OPTION_EDGES], c.edges) << shown;
        EXPECT_EQ(command.classic_named[OPTION_FOOD], c.food) << shown;
    }
}

// Who plays, each choice once, beside the classic's options and --levels;
// a word out of its list, or more than four snakes, is refused.
TEST(CommandLine, WhoPlaysIsTakenForTheRun)
{
    struct Case {
        std::vector<std::string> words;
        bool read;
        LineUp line_up;
        bool players, computers, skill;
    };
    const std::vector<Case> cases = {
        {{"--players", "2"}, true, {2, 0, SKILL_NORMAL}, true, false, false},
        {{"--computers", "3", "--skill", "easy", "--speed", "2"}, true, {1, 3, SKILL_EASY}, false, true, true},
        {{"--levels", "zamki.txt", "--skill", "hard", "--players", "2", "--computers", "2"},
         true,
         {2, 2, SKILL_HARD},
         true,
         true,
         true},
        {{"--players", "1", "--computers", "0"}, true, {1, 0, SKILL_NORMAL}, true, true, false},
        {{"--players", "2", "--computers", "3"}, false, {}, false, false, false},
        {{"--computers", "3", "--players", "2"}, false, {}, false, false, false},
        {{"--players", "3"}, false, {}, false, false, false},
        {{"--players", "0"}, false, {}, false, false, false},
        {{"--computers", "4"}, false, {}, false, false, false},
        {{"--skill", "expert"}, false, {}, false, false, false},
        {{"--skill"}, false, {}, false, false, false},
        {{"--players", "2", "--players", "1"}, false, {}, false, false, false},
        {{"--edit", "--players", "2"}, false, {}, false, false, false},
    };
    for (const Case& c : cases) {
        CommandLine command;
        std::string shown;
        for (const std::string& word : c.words)
            shown += word + " ";
        EXPECT_EQ(read_words(c.words, command), c.read) << shown;
        if (!c.read)
            continue;
        EXPECT_TRUE(command.line_up == c.line_up) << shown;
        EXPECT_EQ(command.line_up_named[CHOICE_PLAYERS], c.players) << shown;
        EXPECT_EQ(command.line_up_named[CHOICE_COMPUTERS], c.computers) << shown;
        EXPECT_EQ(command.line_up_named[CHOICE_SKILL], c.skill) << shown;
    }
}

// The run's choices hold over the settings' without reaching the file; one
// the settings make too many beside them gives way. A step on screen keeps
// the line-up shown, whole.
TEST(CommandLine, TheRunsLineUpGivesWayToNoneAndIsKeptWhenChangedOnScreen)
{
    const std::string file = sandbox_dir() + "/media/settings.ini";
    std::filesystem::remove(file);
    settings = DEFAULT_SETTINGS;
    settings.line_up = {1, 3, SKILL_EASY};
    const bool players[LINE_UP_CHOICE_COUNT] = {true, false, false};
    use_command_line_line_up({2, 0, SKILL_NORMAL}, players);
    EXPECT_TRUE(line_up_chosen() == (LineUp{2, 2, SKILL_EASY}));
    settings.line_up = {2, 1, SKILL_EASY};
    const bool computers[LINE_UP_CHOICE_COUNT] = {false, true, false};
    use_command_line_line_up({1, 3, SKILL_NORMAL}, computers);
    EXPECT_TRUE(line_up_chosen() == (LineUp{1, 3, SKILL_EASY}));
    HeadlessPlay game;
    reset_host();
    select_variant(CLASSIC_GEOMETRY);
    set_up_play(game.play, count_levels(), game.trail_x, game.trail_y);
    EXPECT_TRUE(game.play.line_up == (LineUp{1, 3, SKILL_EASY})) << "the classic plays the line-up chosen";
    select_variant(LABYRINTH_GEOMETRY);
    set_up_play(game.play, count_levels(), game.trail_x, game.trail_y);
    EXPECT_TRUE(game.play.line_up == LineUp{}) << "the labyrinth is one player's";
    select_variant(NO_GEOMETRY);
    keep_settings();
    EXPECT_TRUE(load_settings_from(file.c_str()).line_up == (LineUp{2, 1, SKILL_EASY})) << file_contents(file);

    change_line_up_choice(CHOICE_SKILL, 1);
    EXPECT_TRUE(line_up_chosen() == (LineUp{1, 3, SKILL_NORMAL}));
    EXPECT_TRUE(load_settings_from(file.c_str()).line_up == (LineUp{1, 3, SKILL_NORMAL})) << file_contents(file);
    settings.line_up = {};
    EXPECT_TRUE(line_up_chosen() == LineUp{}) << "the command line's holds no more";

    const bool none[LINE_UP_CHOICE_COUNT] = {};
    use_command_line_line_up({}, none);
    settings = DEFAULT_SETTINGS;
    std::filesystem::remove(file);
}

// The options of the command line hold for the run and never reach the
// settings file; one changed on screen is the player's and is kept, the
// others staying as the file has them.
TEST(CommandLine, TheRunsOptionsAreKeptOnlyWhenChangedOnScreen)
{
    const std::string file = sandbox_dir() + "/media/settings.ini";
    std::filesystem::remove(file);
    settings = DEFAULT_SETTINGS;
    settings.classic.food = 3;
    const bool named[CLASSIC_OPTION_COUNT] = {true, true, false};
    use_command_line_options({4, EDGES_OPEN, 5}, named);
    EXPECT_TRUE(classic_options_chosen() == (ClassicOptions{4, EDGES_OPEN, 3}));
    keep_settings();
    EXPECT_TRUE(load_settings_from(file.c_str()).classic == (ClassicOptions{1, EDGES_WALLS, 3}))
        << file_contents(file);

    change_classic_option(OPTION_SPEED, 1);
    EXPECT_TRUE(classic_options_chosen() == (ClassicOptions{5, EDGES_OPEN, 3}));
    EXPECT_TRUE(load_settings_from(file.c_str()).classic == (ClassicOptions{5, EDGES_WALLS, 3}))
        << "the speed is the player's now, the edges still the run's alone: " << file_contents(file);

    const bool none[CLASSIC_OPTION_COUNT] = {};
    use_command_line_options({}, none);
    settings = DEFAULT_SETTINGS;
    std::filesystem::remove(file);
}

// A damaged set is refused before anything else happens, each problem on a
// line of standard error in the level tool's words, and nothing is written
// over it; a file for --edit that is not there is a new set.
TEST(CommandLine, ASetOffTheLayoutIsRefusedOnStandardError)
{
    const std::string path = sandbox_dir() + "/od-ani.txt";
    std::string damaged = level_file_text({empty_grid()});
    damaged.replace(5, 1, "7");
    std::ofstream(path, std::ios::binary) << damaged;
    for (CommandLine command : {CommandLine{false, "", path}, CommandLine{true, path, ""}}) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(check_command_line_files(command));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, "glidora: " + path +
                            ":1:6: level 1, byte 5: board column 1, row 0: code 7 is not one a level may hold (0 "
                            "empty, 1 item, 2 food, 3 wall)\n");
        EXPECT_EQ(file_contents(path), damaged);
    }
    EXPECT_TRUE(check_command_line_files({true, sandbox_dir() + "/nowy.txt", ""}));
    EXPECT_FALSE(fs::exists(sandbox_dir() + "/nowy.txt"));
}

// The problems are told in the player's language, as the usage is.
TEST(CommandLine, ASetsProblemsAreToldInThePlayersLanguage)
{
    const std::string path = sandbox_dir() + "/od-ani.txt";
    std::string damaged = level_file_text({empty_grid()});
    damaged.replace(5, 1, "7").erase(65 * 16, 67);
    std::ofstream(path, std::ios::binary) << damaged;
    const snake::SpokenLanguage polish("pl");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(check_command_line_files({false, "", path}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "glidora: " + path +
                  ":1:6: poziom 1, bajt 5: kolumna planszy 1, wiersz 0: kodu 7 poziom mieć nie może (0 puste, 1 "
                  "przedmiot, 2 jedzenie, 3 ściana)\n"
                  "glidora: " + path +
                  ":17:1: poziom 1, bajt 1040: plik kończy się, gdy poziom ma dopiero 16 z 17 wierszy\n");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(check_command_line_files({false, "", sandbox_dir() + "/nie-ma.txt"}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "glidora: " + sandbox_dir() +
                  "/nie-ma.txt: nie daje się odczytać (nie ma takiego pliku albo nie jest to zwykły plik)\n");
}

// A set shared with LF line ends and a blank line after it is played as the
// levels it holds: the game reads its own layout of them, not the file's
// bytes by the layout's offsets.
TEST(LevelsInPlay, ASetWithOtherLineEndsIsPlayedAsItsLevels)
{
    const std::string path = sandbox_dir() + "/Zamki.txt";
    std::vector<LevelGrid> levels(2, empty_grid());
    levels[0][3][4] = CELL_ITEM;
    levels[1][16][20] = CELL_FOOD;
    levels[1][0][0] = CELL_WALL;
    std::string lf;
    for (const char c : level_file_text(levels) + "\r\n")
        if (c != '\r')
            lf += c;
    std::ofstream(path, std::ios::binary) << lf;
    std::vector<std::string> problems;
    ASSERT_TRUE(use_command_line_set(path, problems)) << (problems.empty() ? "" : problems[0]);
    follow_level_choice();
    EXPECT_EQ(level_file_in_play(), path);
    ASSERT_EQ(count_levels(), 2);
    for (level = 1; level <= 2; ++level) {
        clear_board();
        load_level();
        for (int row = 0; row < BOARD_ROWS; ++row)
            for (int col = 0; col < BOARD_COLS; ++col)
                ASSERT_EQ(Board[col][row], levels[level - 1][row][col]) << level;
    }
    level = 1;
    ASSERT_TRUE(use_command_line_set("", problems));
    follow_level_choice();
}

// F2 plays the set; it resumes from, and saves into, a progress file of its
// own named for the set, and the game's own saved game is left alone. A set
// of the command line is played whatever the settings choose.
TEST(LevelsInPlay, ASetKeepsASavedGameOfItsOwn)
{
    const std::string path = sandbox_dir() + "/Zamki Ani.txt";
    std::vector<LevelGrid> levels(3, empty_grid());
    for (LevelGrid& grid : levels)
        grid[0][0] = CELL_ITEM;
    std::ofstream(path, std::ios::binary) << level_file_text(levels);
    write_media_file("stg.txt", "7 2 60 ");
    write_media_file("stg-Zamki Ani.txt", "2 4 70 ");
    std::vector<std::string> problems;
    ASSERT_TRUE(use_command_line_set(path, problems));
    settings.level_set = "";
    follow_level_choice();
    EXPECT_EQ(set_in_play(), "Zamki Ani");
    EXPECT_FALSE(playing_game_levels());
    EXPECT_EQ(progress_file_in_use(), "media/stg-Zamki Ani.txt");
    EXPECT_EQ(count_levels(), 3);

    HeadlessPlay game;
    reset_host();
    select_variant(LABYRINTH_GEOMETRY);
    set_up_play(game.play, count_levels(), game.trail_x, game.trail_y);
    EXPECT_EQ(level, 2);
    EXPECT_EQ(game.play.lives, 4);
    EXPECT_EQ(game.play.clock_seconds, 70);
    level = 3;
    save_game_on_exit(1, 33);
    EXPECT_EQ(file_contents("media/stg-Zamki Ani.txt"), "3 1 33 ");
    EXPECT_EQ(file_contents("media/stg.txt"), "7 2 60 ");

    ASSERT_TRUE(use_command_line_set("", problems));
    follow_level_choice();
    EXPECT_TRUE(playing_game_levels());
    EXPECT_EQ(progress_file_in_use(), player_file(PROGRESS_FILE_NAME));
    EXPECT_EQ(level_file_in_play(), LEVEL_FILE);
    remove_media_file("stg.txt");
    remove_media_file("stg-Zamki Ani.txt");
    select_variant(NO_GEOMETRY);
}

}  // namespace
