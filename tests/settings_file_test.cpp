// The player's settings file: every setting read back as written, and a
// file that is missing, damaged or no file at all falling back to the
// defaults entry by entry, never stopping the game.

#include <gtest/gtest.h>

#include <allegro5/keycodes.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "harness/headless.hpp"
#include "helpers/temporaries.hpp"
#include "world/key_names.hpp"
#include "world/settings.hpp"

namespace {

namespace fs = std::filesystem;

// Compares the texts the two would be written as, so a field that settings_text leaves out would
// not be noticed here.
bool same(const Settings& a, const Settings& b) { return settings_text(a) == settings_text(b); }

// Clears what an earlier run left and returns the path without making the folder: a test that
// needs it there creates it itself.
std::string folder(const std::string& name)
{
    const fs::path path = fs::path(sandbox_dir()) / name;
    fs::remove_all(path);
    return path.string();
}

TEST(SettingsFile, EverySettingReadsBackAsWritten)
{
    Settings written = DEFAULT_SETTINGS;
    written.volume = 30;
    written.muted = 1;
    written.turns = TURNS_HELD;
    written.pause_when_window_left = 0;
    written.full_screen_at_start = FULL_SCREEN_NEVER;
    written.full_screen = 1;
    written.language = LANGUAGE_ENGLISH;
    written.classic = {4, EDGES_OPEN, 5};
    written.line_up = {2, 2, SKILL_HARD};
    const int keys[ACTION_COUNT] = {ALLEGRO_KEY_I, ALLEGRO_KEY_K, ALLEGRO_KEY_J, ALLEGRO_KEY_L, ALLEGRO_KEY_PAD_0,
                                    ALLEGRO_KEY_SEMICOLON};
    for (int action = 0; action < ACTION_COUNT; ++action)
        written.action_keys[action] = keys[action];
    // In a folder that is not there yet, as the player's configuration
    // folder on a first start.
    const std::string path = folder("config") + "/glidora/settings.ini";
    ASSERT_TRUE(save_settings_to(path.c_str(), written));
    const Settings read = load_settings_from(path.c_str());
    EXPECT_TRUE(same(read, written)) << file_contents(path);
    EXPECT_EQ(read.action_keys[ACTION_RESTART], ALLEGRO_KEY_SEMICOLON);
    EXPECT_TRUE(snake::temporaries_beside(path).empty());

    written.action_keys[ACTION_RESTART] = 0;
    ASSERT_TRUE(save_settings_to(path.c_str(), written));
    EXPECT_EQ(load_settings_from(path.c_str()).action_keys[ACTION_RESTART], 0) << "none is a value too";
}

// Each damage spoils one entry at most: the language written last always
// survives, and the volume of 40 before it unless the damage is its own.
TEST(SettingsFile, ADamagedEntryFallsBackToItsDefaultAlone)
{
    struct Case {
        const char* what;
        const char* line;
        int Settings::*field;
        int expected;
        // Before the volume's line, the file's first.
        const char* before = "";
    };
    const Case cases[] = {
        {"a good line", "turns = held", &Settings::turns, TURNS_HELD},
        {"a byte-order mark before the first line, as Notepad saves UTF-8", "turns = held", &Settings::volume, 40,
         "\xEF\xBB\xBF"},
        {"a byte-order mark on a later line", "\xEF\xBB\xBFturns = held", &Settings::turns, TURNS_REMEMBERED},
        {"half a byte-order mark", "turns = held", &Settings::volume, VOLUME_MAX, "\xEF\xBB"},
        {"blanks anywhere, a CR LF line end", "  turns=held  \r", &Settings::turns, TURNS_HELD},
        {"a volume above 100", "volume = 110", &Settings::volume, 40},
        {"a volume between the steps", "volume = 75", &Settings::volume, 40},
        {"a negative volume", "volume = -10", &Settings::volume, 40},
        {"a volume with words after it", "volume = 50 %", &Settings::volume, 40},
        {"an unknown word", "turns = sometimes", &Settings::turns, TURNS_REMEMBERED},
        {"a word in another case", "turns = HELD", &Settings::turns, TURNS_REMEMBERED},
        {"a line without =", "turns held", &Settings::turns, TURNS_REMEMBERED},
        {"an unknown name", "speed = 11", &Settings::turns, TURNS_REMEMBERED},
        {"a commented line", "# turns = held", &Settings::turns, TURNS_REMEMBERED},
        {"an empty value", "muted =", &Settings::muted, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Settings read =
            read_settings_text(std::string(c.before) + "volume = 40\n" + c.line + "\nlanguage = pl\n");
        EXPECT_EQ(read.*c.field, c.expected);
        EXPECT_EQ(read.language, LANGUAGE_POLISH);
        if (c.field != &Settings::volume) {
            EXPECT_EQ(read.volume, 40);
        }
    }
}

// The classic's options read as the command line's words; anything else
// leaves that option as the game first played and the others as written.
TEST(SettingsFile, TheClassicOptionsReadOneByOne)
{
    struct Case {
        const char* lines;
        ClassicOptions expected;
    };
    const Case cases[] = {
        {"", {1, EDGES_WALLS, 1}},
        {"classic_speed = 5\nclassic_edges = open\nclassic_food = 3", {5, EDGES_OPEN, 3}},
        {" classic_speed=2 \r\nclassic_food = 5\r", {2, EDGES_WALLS, 5}},
        {"classic_speed = 6\nclassic_edges = open", {1, EDGES_OPEN, 1}},
        {"classic_speed = 0\nclassic_food = 5", {1, EDGES_WALLS, 5}},
        {"classic_speed = x3\nclassic_food = 2", {1, EDGES_WALLS, 1}},
        {"classic_edges = Open\nclassic_speed = 3", {3, EDGES_WALLS, 1}},
        {"classic_food = 4\nclassic_edges = walls", {1, EDGES_WALLS, 1}},
        {"classic_food = 5 pieces", {1, EDGES_WALLS, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        const Settings read = read_settings_text(std::string("volume = 40\n") + c.lines + "\n");
        EXPECT_EQ(read.classic.speed, c.expected.speed);
        EXPECT_EQ(read.classic.edges, c.expected.edges);
        EXPECT_EQ(read.classic.food, c.expected.food);
        EXPECT_EQ(read.volume, 40);
    }
}

// Who plays reads choice by choice as the classic's options do; players
// and computer snakes that make more than four snakes keep the players and
// no computer snake, wherever in the file the lines stand.
TEST(SettingsFile, WhoPlaysReadsOneByOneAndNeverMakesMoreThanFourSnakes)
{
    struct Case {
        const char* lines;
        LineUp expected;
    };
    const Case cases[] = {
        {"", {1, 0, SKILL_NORMAL}},
        {"classic_players = 2\nclassic_computers = 2\nclassic_skill = easy", {2, 2, SKILL_EASY}},
        {"classic_computers = 3\nclassic_skill = hard", {1, 3, SKILL_HARD}},
        {"classic_players = 2\nclassic_computers = 3\nclassic_skill = hard", {2, 0, SKILL_HARD}},
        {"classic_computers = 3\nclassic_players = 2", {2, 0, SKILL_NORMAL}},
        {"classic_players = 3\nclassic_computers = 3", {1, 3, SKILL_NORMAL}},
        {"classic_players = 0\nclassic_computers = 4\nclassic_skill = expert", {1, 0, SKILL_NORMAL}},
        {" classic_players=2 \r\nclassic_skill = Easy\r", {2, 0, SKILL_NORMAL}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        const Settings read = read_settings_text(std::string("volume = 40\n") + c.lines + "\nclassic_speed = 3\n");
        EXPECT_EQ(read.line_up.players, c.expected.players);
        EXPECT_EQ(read.line_up.computers, c.expected.computers);
        EXPECT_EQ(read.line_up.skill, c.expected.skill);
        EXPECT_EQ(read.volume, 40);
        EXPECT_EQ(read.classic.speed, 3);
    }
}

TEST(SettingsFile, AKeyIsOneOfTheKeysThatMayBeGivenAndStandsForOneActionOnly)
{
    struct Case {
        const char* what;
        const char* lines;
        int up, down;
    };
    // Clashes are settled over the whole text, not line by line: with "key_down = w" first and
    // "key_up = s" second, down gets W although it is up's default, because up has moved away.
    // When both ask for I, up keeps it and down returns to S. When up alone takes S, down has
    // neither a key of its own nor its default left, and ends with 0.
    const Case cases[] = {
        {"the defaults", "", ALLEGRO_KEY_W, ALLEGRO_KEY_S},
        {"names in any case", "key_up = I\nkey_down = k", ALLEGRO_KEY_I, ALLEGRO_KEY_K},
        {"a key of the game's own", "key_up = r", ALLEGRO_KEY_W, ALLEGRO_KEY_S},
        {"an arrow", "key_up = up", ALLEGRO_KEY_W, ALLEGRO_KEY_S},
        {"no key at all", "key_up = none", 0, ALLEGRO_KEY_S},
        {"a key of no name", "key_up = ctrl+q", ALLEGRO_KEY_W, ALLEGRO_KEY_S},
        {"down takes up's key: down falls back", "key_up = i\nkey_down = i", ALLEGRO_KEY_I, ALLEGRO_KEY_S},
        {"up and down swapped", "key_down = w\nkey_up = s", ALLEGRO_KEY_S, ALLEGRO_KEY_W},
        {"up takes down's default: none is left for down", "key_up = s", ALLEGRO_KEY_S, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The texts here have no line end after their last entry, which must count all the same.
        const Settings read = read_settings_text(c.lines);
        EXPECT_EQ(read.action_keys[ACTION_UP], c.up);
        EXPECT_EQ(read.action_keys[ACTION_DOWN], c.down);
        EXPECT_EQ(read.action_keys[ACTION_PAUSE], ALLEGRO_KEY_P);
    }
    // Keys that may not be given to an action; R among them is why "key_up = r" above falls back
    // to W.
    for (int key : {ALLEGRO_KEY_R, ALLEGRO_KEY_M, ALLEGRO_KEY_SPACE, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ESCAPE,
                    ALLEGRO_KEY_LEFT, ALLEGRO_KEY_F3, ALLEGRO_KEY_F11, ALLEGRO_KEY_BACKSPACE})
        EXPECT_FALSE(key_may_be_given(key)) << key;
}

TEST(SettingsFile, WhatIsNoSettingsFileGivesTheDefaults)
{
    const std::string dir = folder("no-settings");
    fs::create_directories(dir);
    const std::string missing = dir + "/missing.ini";
    EXPECT_TRUE(same(load_settings_from(missing.c_str()), DEFAULT_SETTINGS)) << "a missing file";

    const std::string binary = dir + "/binary.ini";
    std::string bytes;
    // 131 is odd, so each run of 256 steps yields every byte value once, starting 7, 138, 13. The
    // 4096 bytes therefore hold zeros, line ends and equals signs, in the same order on every run.
    for (int i = 0; i < 4096; ++i)
        bytes += static_cast<char>((i * 131 + 7) % 256);
    // The leading line end closes whatever line the bytes left open, so the good entry starts a
    // line of its own.
    bytes += "\nvolume = 20\n";
    std::ofstream(binary, std::ios::binary) << bytes;
    const Settings from_binary = load_settings_from(binary.c_str());
    EXPECT_EQ(from_binary.volume, 20) << "a good line among the bytes still counts";
    EXPECT_EQ(from_binary.turns, TURNS_REMEMBERED);

    const std::string huge = dir + "/huge.ini";
    // The good line comes first and the rest would be a mere comment, so only the size can be the
    // reason that 20 is not taken: a file this large is refused whole.
    std::ofstream(huge) << "volume = 20\n" << std::string(64 * 1024, '#');
    EXPECT_EQ(load_settings_from(huge.c_str()).volume, VOLUME_MAX) << "far larger than the game writes";

    const std::string directory = dir + "/settings.ini";
    fs::create_directory(directory);
    EXPECT_TRUE(same(load_settings_from(directory.c_str()), DEFAULT_SETTINGS)) << "a directory in its place";
    // The save has to report failure here and must not put a file in the directory's place.
    EXPECT_FALSE(save_settings_to(directory.c_str(), DEFAULT_SETTINGS));
    EXPECT_TRUE(fs::is_directory(directory)) << "the directory stays as it was";
}

// A folder that cannot be made (a file stands where it should be), which
// even root cannot write into: the write fails and says so, and nothing
// else happens.
TEST(SettingsFile, AFolderThatCannotBeWrittenFailsTheWriteAndNothingElse)
{
    const std::string dir = folder("blocked");
    fs::create_directories(dir);
    // With a plain file named glidora in the way, no path below it can exist, whatever rights the
    // user running the test has.
    std::ofstream(dir + "/glidora") << "a file where the folder should be";
    const std::string path = dir + "/glidora/settings.ini";
    Settings changed = DEFAULT_SETTINGS;
    // Differs from the default, so a write that got through after all would show in the reading
    // below.
    changed.volume = 10;
    EXPECT_FALSE(save_settings_to(path.c_str(), changed));
    EXPECT_TRUE(same(load_settings_from(path.c_str()), DEFAULT_SETTINGS));
    EXPECT_EQ(file_contents(dir + "/glidora"), "a file where the folder should be");
}

}  // namespace
