// The editor's list of the player's sets, through the scripted host: a new
// set under a typed name (mended as it is typed), a copy of the game's own
// levels, a name refused, and a set whose file is off the layout refused
// and left as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "edit/set_list.hpp"
#include "harness/headless.hpp"
#include "harness/scripted_host.hpp"
#include "helpers/frames.hpp"
#include "helpers/keys.hpp"
#include "app/levels_in_play.hpp"
#include "world/level_file.hpp"
#include "world/level_layout.hpp"
#include "world/level_set.hpp"
#include "world/settings.hpp"

namespace {

using namespace snake;
namespace fs = std::filesystem;

struct SetListPolls : PlayOnATinyScreen {
    void SetUp() override
    {
        reset_host();
        host.poll_budget = TEST_POLL_BUDGET;
        fs::remove_all(level_sets_dir());
        make_level_sets_dir();
    }
    void TearDown() override { fs::remove_all(level_sets_dir()); }

    // A key pressed in one poll and let go in the next.
    static void press(int key)
    {
        script_poll(keys({key}), {});
        script_poll(NOTHING, {});
    }
    static void type(const std::string& text) { script_poll(NOTHING, {}, text); }

    static void add_set(const std::string& name, const std::string& bytes)
    {
        std::ofstream(level_set_path(name), std::ios::binary) << bytes;
    }
};

TEST_F(SetListPolls, ANewSetCopiesTheGamesLevelsUnderTheNameTyped)
{
    press(ALLEGRO_KEY_DOWN);
    press(ALLEGRO_KEY_ENTER);
    type("Moje/");
    type("zamki");
    press(ALLEGRO_KEY_BACKSPACE);
    type("i");
    press(ALLEGRO_KEY_ENTER);
    const SetListChoice choice = run_set_list("");
    EXPECT_FALSE(host.budget_spent);
    ASSERT_TRUE(choice.chosen);
    EXPECT_EQ(choice.set.name, "Moje-zamki");
    EXPECT_EQ(choice.set.path, "media/levels/Moje-zamki.txt");
    EXPECT_EQ(choice.set.levels.size(), 20u);
    EXPECT_TRUE(has_unsaved_changes(choice.set)) << "a new set has no file until it is saved";
    EXPECT_FALSE(fs::exists(choice.set.path));
}

TEST_F(SetListPolls, ANewEmptySetAndTheNamesItRefuses)
{
    add_set("Zamki", level_file_text({empty_grid()}));
    // The list: "Zamki", then the two new ones.
    press(ALLEGRO_KEY_DOWN);
    press(ALLEGRO_KEY_ENTER);
    type(" . ");
    press(ALLEGRO_KEY_ENTER);  // refused: nothing left of it
    for (int i = 0; i < 3; ++i)
        press(ALLEGRO_KEY_BACKSPACE);
    type("Zamki");
    press(ALLEGRO_KEY_ENTER);  // refused: taken
    type(" 2");
    press(ALLEGRO_KEY_ENTER);
    const SetListChoice choice = run_set_list("");
    ASSERT_TRUE(choice.chosen);
    EXPECT_EQ(choice.set.name, "Zamki 2");
    ASSERT_EQ(choice.set.levels.size(), 1u);
    EXPECT_EQ(choice.set.levels[0], empty_grid());
}

TEST_F(SetListPolls, ASetOffTheLayoutIsRefusedAndLeftAsItIs)
{
    add_set("a-dobry", level_file_text({empty_grid()}));
    std::string damaged = level_file_text({empty_grid(), empty_grid()});
    damaged.erase(1200, 1);
    add_set("b-zly", damaged);
    press(ALLEGRO_KEY_DOWN);
    press(ALLEGRO_KEY_ENTER);  // the damaged set: refused, its words shown
    press(ALLEGRO_KEY_ENTER);  // read, and back to the list
    press(ALLEGRO_KEY_ESCAPE);
    const SetListChoice left = run_set_list("");
    EXPECT_FALSE(host.budget_spent);
    EXPECT_FALSE(left.chosen);
    EXPECT_EQ(left.exit, EDITOR_BACK);
    EXPECT_EQ(file_contents(level_set_path("b-zly")), damaged);

    // The set named first is selected: Enter opens it.
    reset_host();
    press(ALLEGRO_KEY_ENTER);
    const SetListChoice opened = run_set_list("a-dobry");
    ASSERT_TRUE(opened.chosen);
    EXPECT_EQ(opened.set.name, "a-dobry");
    EXPECT_FALSE(has_unsaved_changes(opened.set));
}

// F2 in the list chooses the levels F2 plays on the title, the game's own
// or a set, and the choice is kept for the next run; a chosen set that is
// gone or damaged leaves the game's own levels to F2.
TEST_F(SetListPolls, F2ChoosesTheLevelsTheTitlesF2Plays)
{
    const Settings before = settings;
    add_set("Zamki", level_file_text({empty_grid(), empty_grid()}));
    remove_media_file("settings.ini");
    press(ALLEGRO_KEY_F2);
    press(ALLEGRO_KEY_ESCAPE);
    run_set_list("");
    EXPECT_EQ(settings.level_set, "Zamki");
    EXPECT_EQ(load_settings_from("media/settings.ini").level_set, "Zamki") << "kept in the player's file";
    follow_level_choice();
    EXPECT_EQ(set_in_play(), "Zamki");
    EXPECT_EQ(count_levels(), 2);

    std::string damaged = level_file_text({empty_grid()});
    damaged.erase(10, 1);
    add_set("Zamki", damaged);
    follow_level_choice();
    EXPECT_TRUE(playing_game_levels());
    EXPECT_EQ(level_file_in_play(), LEVEL_FILE);

    reset_host();
    press(ALLEGRO_KEY_UP);
    press(ALLEGRO_KEY_F2);
    press(ALLEGRO_KEY_ESCAPE);
    run_set_list("Zamki");
    EXPECT_EQ(settings.level_set, "");
    settings = before;
    remove_media_file("settings.ini");
}

}  // namespace
