// The editor's list of the player's sets, through the scripted host: a new
// set under a typed name (mended as it is typed), a copy of the game's own
// levels, a name refused, a set whose file is off the layout refused and
// left as it was, the set of the command line played by F2 and kept with
// K, and the list's picture: the F2 mark, the boxes over it, a long name.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "edit/set_list.hpp"
#include "edit/editor_drawing.hpp"
#include "harness/headless.hpp"
#include "harness/scripted_host.hpp"
#include "helpers/frames.hpp"
#include "helpers/keys.hpp"
#include "helpers/level_sets.hpp"
#include "helpers/scoped_swaps.hpp"
#include "host/display.hpp"
#include "app/levels_in_play.hpp"
#include "world/command_line_set.hpp"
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

// A set shared with LF line ends, named on the command line for the run.
std::vector<LevelGrid> name_shared_set()
{
    std::string lf;
    for (const char c : level_file_text(two_levels()))
        if (c != '\r')
            lf += c;
    write_file(in_sandbox("Zamki.txt"), lf);
    std::vector<std::string> problems;
    EXPECT_TRUE(use_command_line_set(in_sandbox("Zamki.txt"), problems));
    follow_level_choice();
    return two_levels();
}

void forget_shared_set()
{
    std::vector<std::string> problems;
    use_command_line_set("", problems);
    follow_level_choice();
}

// K keeps a copy of the command line's set among the player's, under its
// name and in the layout's exact bytes; K again finds the copy kept. Where
// a set of the player's has the name with other levels, K asks for
// another name and leaves that set as it was.
TEST_F(SetListPolls, KKeepsACopyOfTheCommandLinesSet)
{
    const std::vector<LevelGrid> shared = name_shared_set();
    press(ALLEGRO_KEY_K);
    press(ALLEGRO_KEY_K);
    press(ALLEGRO_KEY_ESCAPE);
    EXPECT_FALSE(run_set_list("").chosen);
    EXPECT_FALSE(host.budget_spent);
    EXPECT_EQ(level_set_names(), std::vector<std::string>{"Zamki"});
    EXPECT_EQ(file_contents(level_set_path("Zamki")), level_file_text(shared));

    const std::string own = level_file_text({empty_grid()});
    add_set("Zamki", own);
    reset_host();
    press(ALLEGRO_KEY_K);
    type(" Ani");
    press(ALLEGRO_KEY_ENTER);
    press(ALLEGRO_KEY_ESCAPE);
    EXPECT_FALSE(run_set_list("").chosen);
    EXPECT_FALSE(host.budget_spent);
    EXPECT_EQ(file_contents(level_set_path("Zamki Ani")), level_file_text(shared));
    EXPECT_EQ(file_contents(level_set_path("Zamki")), own);
    EXPECT_EQ(file_contents(in_sandbox("Zamki.txt")).find('\r'), std::string::npos) << "the shared file as it came";
    forget_shared_set();
}

// The command line's set is F2's in the list; F2 on another row plays
// those levels instead (and the settings keep that choice for the runs to
// come), F2 on its row plays it again, and Enter opens a copy of it.
TEST_F(SetListPolls, F2LeavesTheCommandLinesSetAndComesBackToIt)
{
    const Settings before = settings;
    settings.level_set = "";
    remove_media_file("settings.ini");
    // Written by the game's own writer, which names a file in UTF-8 on
    // Windows too.
    ASSERT_TRUE(write_level_set(level_set_path("Wieże"), {empty_grid()}));
    const std::vector<LevelGrid> shared = name_shared_set();
    EXPECT_EQ(set_in_play(), "Zamki");
    // The rows: the game's levels, the command line's set (selected at
    // first), Wieże.
    press(ALLEGRO_KEY_DOWN);
    press(ALLEGRO_KEY_F2);
    press(ALLEGRO_KEY_ESCAPE);
    run_set_list("");
    follow_level_choice();
    EXPECT_EQ(set_in_play(), "Wieże");
    EXPECT_EQ(settings.level_set, "Wieże");

    reset_host();
    press(ALLEGRO_KEY_UP);
    press(ALLEGRO_KEY_F2);
    press(ALLEGRO_KEY_ESCAPE);
    run_set_list("Wieże");
    follow_level_choice();
    EXPECT_EQ(set_in_play(), "Zamki");
    EXPECT_EQ(count_levels(), 2);
    EXPECT_EQ(settings.level_set, "Wieże") << "the settings' choice stands for the next run";

    reset_host();
    press(ALLEGRO_KEY_ENTER);
    press(ALLEGRO_KEY_ENTER);  // the name offered: the set's own
    const SetListChoice choice = run_set_list("");
    ASSERT_TRUE(choice.chosen);
    EXPECT_EQ(choice.set.name, "Zamki");
    EXPECT_EQ(choice.set.path, level_set_path("Zamki"));
    EXPECT_EQ(choice.set.levels, shared);
    EXPECT_TRUE(has_unsaved_changes(choice.set));
    EXPECT_FALSE(fs::exists(level_set_path("Zamki")));
    forget_shared_set();
    settings = before;
    remove_media_file("settings.ini");
}

// Each picture of the list, as it was shown.
struct ListPictures : SetListPolls {
    std::vector<OwnedBitmap> shown;
    void SetUp() override
    {
        SetListPolls::SetUp();
        look_at_pixels();
        host.on_flip = [this] { shown.emplace_back(al_clone_bitmap(screen_target)); };
    }
    void TearDown() override
    {
        host.on_flip = nullptr;
        SetListPolls::TearDown();
    }
};

constexpr int ROWS_TOP = 76;
constexpr int ROW_PITCH = 36;

bool same_pixels(ALLEGRO_BITMAP* a, ALLEGRO_BITMAP* b, int left, int top, int right, int bottom)
{
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (bitmap_pixel(a, x, y) != bitmap_pixel(b, x, y))
                return false;
    return true;
}

// Pixels of a region whose every channel is above `floor`: text, where the
// board under its veil is dark.
int bright_pixels(ALLEGRO_BITMAP* picture, int left, int top, int right, int bottom, int floor = 100)
{
    int bright = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const Pixel p = bitmap_pixel(picture, x, y);
            bright += p.r > floor && p.g > floor && p.b > floor;
        }
    return bright;
}

// The F2 mark beside the levels F2 plays is the same picture whether its
// row is selected or not: the selection's frame keeps clear of it. With a
// set named on the command line, the mark is on that set's row.
TEST_F(ListPictures, TheSelectionsFrameLeavesTheF2MarkWhole)
{
    const Settings before = settings;
    settings.level_set = "";
    add_set("Alfa", level_file_text({empty_grid()}));
    press(ALLEGRO_KEY_UP);
    press(ALLEGRO_KEY_ESCAPE);
    run_set_list("Alfa");
    ASSERT_GE(shown.size(), 2u);
    // The mark's box, centred on x 186 of the first row, a pixel around it.
    const int width = al_get_text_width(font_small, "F2");
    const int left = 186 - width / 2 - 2;
    const int right = 186 + width / 2 + 2;
    const int top = ROWS_TOP + 3;
    const int bottom = top + al_get_font_line_height(font_small) + 2;
    ALLEGRO_BITMAP* alfa_selected = shown[0].get();
    ALLEGRO_BITMAP* game_selected = shown[1].get();
    EXPECT_GT(bright_pixels(game_selected, left, top, right, bottom), 5) << "the mark is there";
    EXPECT_TRUE(same_pixels(alfa_selected, game_selected, left, top, right, bottom));

    name_shared_set();
    shown.clear();
    reset_host();
    host.on_flip = [this] { shown.emplace_back(al_clone_bitmap(screen_target)); };
    press(ALLEGRO_KEY_ESCAPE);
    run_set_list("");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(bright_pixels(shown[0].get(), left, top, right, bottom), 0) << "not on the game's levels";
    EXPECT_GT(bright_pixels(shown[0].get(), left, top + ROW_PITCH, right, bottom + ROW_PITCH), 5);
    forget_shared_set();
    settings = before;
}

// The box asking for a name hides the rows rather than standing over half
// of them; a letter past the longest name is refused with a word, and a
// name wider than the field shows its end inside it.
TEST_F(ListPictures, TheNamingBoxStandsAloneAndAWideNameStaysInItsField)
{
    for (const char* name : {"Alfa", "Beta", "Gamma", "Delta", "Epsilon", "Zeta", "Eta", "Theta", "Iota"})
        add_set(name, level_file_text({empty_grid()}));
    // The list: the game's levels, nine sets, then the new empty set.
    for (int row = 1; row < 10; ++row)
        press(ALLEGRO_KEY_DOWN);
    press(ALLEGRO_KEY_ENTER);
    type(std::string(SET_NAME_MAX_LETTERS, 'W'));
    type("W");
    press(ALLEGRO_KEY_ESCAPE);
    press(ALLEGRO_KEY_ESCAPE);
    run_set_list("");
    ASSERT_GE(shown.size(), 3u);
    ALLEGRO_BITMAP* naming = shown[shown.size() - 3].get();
    ALLEGRO_BITMAP* long_name = shown[shown.size() - 2].get();
    ALLEGRO_BITMAP* list = shown.back().get();
    // The box spans 240 to 940 across, 220 to 460 down; the rows run from
    // 206 to 980 across.
    EXPECT_GT(bright_pixels(list, 206, 220, 240, 460), 0) << "rows beside the box, in the list";
    EXPECT_EQ(bright_pixels(naming, 206, 220, 240, 460), 0);
    EXPECT_EQ(bright_pixels(naming, 940, 220, 980, 460, 60), 0) << "the rows' counts";
    // The field's text ends inside it, at 890; the box's grey lies beyond.
    EXPECT_GT(bright_pixels(long_name, 290, 300, 890, 342), 0);
    EXPECT_EQ(bright_pixels(long_name, 890, 300, 940, 342, 60), 0);
    // The word, in its problem colour, under the field.
    const auto word_pixels = [](ALLEGRO_BITMAP* picture) {
        int count = 0;
        for (int y = 356; y < 384; ++y)
            for (int x = 250; x < 930; ++x) {
                const Pixel p = bitmap_pixel(picture, x, y);
                count += p.r > 200 && p.g > 100 && p.g < 180 && p.b < 150;
            }
        return count;
    };
    EXPECT_EQ(word_pixels(shown[shown.size() - 3].get()), 0);
    EXPECT_GT(word_pixels(long_name), 20);
}

}  // namespace
