// The settings: reached from the title with F3, every change kept in the
// player's file and acting at once (the volume heard, a key of the player's
// own steering, the language spoken), and back to the title with Esc.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/language_setting.hpp"
#include "app/levels_in_play.hpp"
#include "app/settings_screen.hpp"
#include "app/title_screen.hpp"
#include "harness/headless.hpp"
#include "harness/scripted_host.hpp"
#include "helpers/keys.hpp"
#include "helpers/languages.hpp"
#include "helpers/scoped_swaps.hpp"
#include "helpers/text_band.hpp"
#include "host/player_keys.hpp"
#include "view/assets.hpp"
#include "view/sound_sign.hpp"
#include "world/geometry.hpp"
#include "world/level_file.hpp"
#include "world/level_layout.hpp"
#include "world/level_set.hpp"
#include "world/settings.hpp"

namespace {

using namespace snake;

const KeySet F3 = keys({ALLEGRO_KEY_F3});

// Every test starts from the defaults with no file, and leaves them so:
// the settings, the player's keys, the language and its pictures.
struct SettingsScreen : testing::Test {
    Settings before = settings;

    SettingsScreen()
    {
        settings = DEFAULT_SETTINGS;
        remove_media_file("settings.ini");
        start_translation(GLIDORA_CATALOG_DIR);
    }
    ~SettingsScreen() override
    {
        settings = before;
        use_player_keys(settings.action_keys);
        speak_chosen_language();
        use_language(UNTRANSLATED, GLIDORA_CATALOG_DIR);
        remove_media_file("settings.ini");
    }

    std::string saved() { return file_contents(sandbox_dir() + "/media/settings.ini"); }
};

// The title with the polls given, until a variant is chosen or the title
// left; every poll's keys are pressed as they come.
void run_title(std::initializer_list<KeySet> polls)
{
    reset_host();
    select_variant({0, 0, 0, 0});
    al_destroy_bitmap(screen_background);
    al_set_target_bitmap(screen_target);
    for (const KeySet& held : polls)
        hold_keys(held);
    host.after_script = ESCAPE;
    run_title_screen(Records{});
}

TEST_F(SettingsScreen, F3OnTheTitleOpensThemAndEscLetGoOfGoesBack)
{
    run_title({NOTHING, F3, NOTHING, DOWN, NOTHING, RIGHT, NOTHING, ESCAPE, ESCAPE, NOTHING, NOTHING,
               keys({ALLEGRO_KEY_F1})});
    EXPECT_EQ(variant, VARIANT_CLASSIC) << "Esc held on leaving the settings does not leave the title";
    EXPECT_EQ(settings.turns, TURNS_HELD);
    EXPECT_NE(saved().find("turns = held"), std::string::npos) << saved();
    EXPECT_GE(host.flips, 35 + 1 + 128) << "the title is there again at once";
}

TEST_F(SettingsScreen, TheVolumeIsHeardAsItChangesAndUnmutes)
{
    settings.muted = 1;
    reset_host();
    hold_keys(LEFT);
    hold_keys(NOTHING);
    hold_keys(LEFT);
    hold_keys(ESCAPE);
    hold_keys(NOTHING);
    run_settings_screen();
    EXPECT_EQ(settings.volume, 80);
    EXPECT_EQ(settings.muted, 0);
    EXPECT_FLOAT_EQ(host.sound_volume, 0.8f);
    EXPECT_EQ(host.samples.size(), 2u) << "a sound at each step";
    EXPECT_NE(saved().find("volume = 80"), std::string::npos);
}

TEST_F(SettingsScreen, AKeyOfThePlayersOwnIsSetByPressingItAndStandsForItsAction)
{
    reset_host();
    // Down to the key of the up arrow, Enter, then I (a tap the polls never
    // see held).
    for (int i = 0; i < 5; ++i) {
        hold_keys(DOWN);
        hold_keys(NOTHING);
    }
    hold_keys(ENTER);
    tap_keys(keys({ALLEGRO_KEY_I}));
    hold_keys(NOTHING);
    // Down's key for the up arrow is refused: S is down's.
    hold_keys(ENTER);
    hold_keys(keys({ALLEGRO_KEY_S}));
    hold_keys(NOTHING);
    // Right's key cleared with Backspace.
    for (int i = 0; i < 3; ++i) {
        hold_keys(DOWN);
        hold_keys(NOTHING);
    }
    hold_keys(keys({ALLEGRO_KEY_BACKSPACE}));
    hold_keys(ESCAPE);
    hold_keys(NOTHING);
    run_settings_screen();
    EXPECT_EQ(settings.action_keys[ACTION_UP], ALLEGRO_KEY_I);
    EXPECT_EQ(settings.action_keys[ACTION_DOWN], ALLEGRO_KEY_S);
    EXPECT_EQ(settings.action_keys[ACTION_RIGHT], 0);
    EXPECT_NE(saved().find("key_up = i"), std::string::npos) << saved();
    EXPECT_NE(saved().find("key_right = none"), std::string::npos) << saved();

    hold_keys(keys({ALLEGRO_KEY_I}));
    host_poll_keyboard();
    EXPECT_TRUE(host_key_down(ALLEGRO_KEY_UP)) << "I stands for the up arrow";
    EXPECT_TRUE(host_key_pressed(ALLEGRO_KEY_UP));
    hold_keys(keys({ALLEGRO_KEY_W}));
    host_poll_keyboard();
    EXPECT_FALSE(host_key_down(ALLEGRO_KEY_UP)) << "W no longer does";
}

TEST_F(SettingsScreen, TheLanguageIsSpokenAtOnce)
{
    reset_host();
    for (int i = 0; i < 4; ++i) {
        hold_keys(DOWN);
        hold_keys(NOTHING);
    }
    // Past Polish to English.
    hold_keys(RIGHT);
    hold_keys(NOTHING);
    hold_keys(RIGHT);
    hold_keys(ESCAPE);
    hold_keys(NOTHING);
    run_settings_screen();
    EXPECT_EQ(settings.language, LANGUAGE_ENGLISH);
    EXPECT_EQ(language_in_use(), "en");
    EXPECT_STREQ(translate("wersja tradycyjna"), "classic mode");
    EXPECT_NE(saved().find("language = en"), std::string::npos);
}

// The last row chooses the levels F2 plays: the game's own, then the
// player's sets by name, round again; kept in the file, and named on the
// title the settings go back to.
// Above the levels of F2, who plays the classic, and above that its three
// options, each round its values and kept at once: a second player beside
// three computer snakes leaves two of them.
TEST_F(SettingsScreen, TheClassicsOptionsAndWhoPlaysAreChosenAboveTheLevelsOfF2)
{
    run_title({NOTHING, F3, NOTHING, UP, NOTHING, UP, NOTHING, RIGHT, NOTHING, UP, NOTHING, LEFT, NOTHING, UP,
               NOTHING, RIGHT, NOTHING, UP, NOTHING, RIGHT, NOTHING, UP, NOTHING, RIGHT, NOTHING, UP, NOTHING, LEFT,
               NOTHING, ESCAPE, NOTHING, NOTHING, keys({ALLEGRO_KEY_F1})});
    EXPECT_TRUE(settings.classic == (ClassicOptions{5, EDGES_OPEN, 3}));
    EXPECT_TRUE(settings.line_up == (LineUp{2, 2, SKILL_HARD}));
    for (const char* line : {"classic_speed = 5", "classic_edges = open", "classic_food = 3", "classic_players = 2",
                             "classic_computers = 2", "classic_skill = hard"})
        EXPECT_NE(saved().find(line), std::string::npos) << line << " in " << saved();
}

// Under the rows, in the values' grey, whatever row is chosen: in a game of
// two W A S D are player 2's.
TEST_F(SettingsScreen, ALineUnderTheRowsSaysWhoseWASDAreInAGameOfTwo)
{
    reset_host();
    hold_keys(ESCAPE);
    hold_keys(NOTHING);
    run_settings_screen();
    const TextBand line = text_band(screen_target, 586, 610);
    EXPECT_TRUE(line.grey);
    EXPECT_EQ(line.brightest, 150);
    EXPECT_NEAR((line.left + line.right) / 2, 510, 2);
    EXPECT_NEAR(line.right - line.left,
                al_get_text_width(font_small, translate("W grze dwóch graczy W A S D i drugi pad prowadzą gracza 2, "
                                                        "bez względu na klawisze gracza 1")),
                4);
    EXPECT_EQ(text_band(screen_target, 576, 586).right, -1) << "the last row's frame and ink stay above it";
}

TEST_F(SettingsScreen, TheLastRowChoosesTheSetF2Plays)
{
    std::filesystem::remove_all(level_sets_dir());
    ASSERT_TRUE(make_level_sets_dir());
    for (const char* name : {"Wieże", "Zamki"})
        std::ofstream(level_set_path(name), std::ios::binary) << level_file_text({empty_grid()});
    TinyScreen tiny;
    run_title({NOTHING, F3, NOTHING, UP, NOTHING, RIGHT, NOTHING, RIGHT, NOTHING, ESCAPE, NOTHING, NOTHING,
               keys({ALLEGRO_KEY_F2})});
    EXPECT_EQ(settings.level_set, "Zamki");
    EXPECT_NE(saved().find("level_set = Zamki"), std::string::npos) << saved();
    EXPECT_EQ(set_in_play(), "Zamki") << "the title plays it at once";
    EXPECT_EQ(level_file_in_play(), level_set_path("Zamki"));

    run_title({NOTHING, F3, NOTHING, UP, NOTHING, RIGHT, NOTHING, ESCAPE, NOTHING, NOTHING, keys({ALLEGRO_KEY_F1})});
    EXPECT_EQ(settings.level_set, "") << "round again to the game's own levels";
    EXPECT_TRUE(playing_game_levels());
    std::filesystem::remove_all(level_sets_dir());
}

}  // namespace
