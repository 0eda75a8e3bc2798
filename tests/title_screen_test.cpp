#include <gtest/gtest.h>

#include <allegro5/allegro_font.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/levels_in_play.hpp"
#include "app/records_line.hpp"
#include "app/settings_screen.hpp"
#include "app/title_screen.hpp"
#include "edit/editor.hpp"
#include "harness/headless.hpp"
#include "harness/scripted_host.hpp"
#include "helpers/frames.hpp"
#include "helpers/keys.hpp"
#include "helpers/pixels.hpp"
#include "helpers/records.hpp"
#include "helpers/text_band.hpp"
#include "host/picture_presenter.hpp"
#include "view/assets.hpp"
#include "world/board.hpp"
#include "world/level_layout.hpp"
#include "world/level_set.hpp"
#include "world/settings.hpp"

namespace {

using namespace snake;

// The fades blend the whole picture 163 times; where only the choice
// matters they go to a one-pixel screen.
TitleChoice run_title_with(std::initializer_list<KeySet> polls, ALLEGRO_BITMAP* target = screen_target,
                           const Records& records = Records{}, TitleEntry entry = TITLE_FADES_IN)
{
    ALLEGRO_BITMAP* const screen = screen_target;
    screen_target = target;
    reset_host();
    select_variant({0, 0, 0, 0});
    al_destroy_bitmap(screen_background);
    al_set_target_bitmap(screen_target);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    for (const KeySet& held : polls)
        host.script.push_back(held);
    const TitleChoice choice = run_title_screen(records, entry);
    screen_target = screen;
    al_set_target_bitmap(screen_target);
    return choice;
}

// Back from the editor the title is there at once, in one picture: the
// very one the fade-in leaves, whatever the editor left on the screen. F4
// goes to the editor at once too, with no fade-out.
TEST(TitleScreen, BackFromTheEditorTheTitleIsThereAtOnce)
{
    const KeySet f4 = keys({ALLEGRO_KEY_F4});
    ASSERT_EQ(run_title_with({f4}), TITLE_EDIT);
    EXPECT_EQ(host.flips, 35) << "the fade-in, and no fade-out";
    const std::uint64_t faded_in = digest_of(screen_target);
    reset_host();
    al_destroy_bitmap(screen_background);
    al_set_target_bitmap(screen_target);
    al_clear_to_color(al_map_rgb(200, 200, 200));
    host.script.push_back(f4);
    ASSERT_EQ(run_title_screen(Records{}, TITLE_AT_ONCE), TITLE_EDIT);
    EXPECT_EQ(host.flips, 1);
    EXPECT_EQ(digest_of(screen_target), faded_in) << "the fade-in's picture, over black";
}

TEST(TitleScreen, TheFirstVariantKeyOfAPollChooses)
{
    struct Case {
        std::initializer_list<KeySet> polls;
        int variant, cell_size, board_x, board_y;
        long polls_done;
        TitleChoice choice;
    };
    ALLEGRO_BITMAP* one_pixel = al_create_bitmap(1, 1);
    for (const Case& c : {
             Case{{keys({ALLEGRO_KEY_F1})}, VARIANT_CLASSIC, 39, 185, 20, 1, TITLE_PLAY},
             Case{{keys({ALLEGRO_KEY_F2})}, VARIANT_LABYRINTH, 40, 170, 10, 1, TITLE_PLAY},
             Case{{NOTHING, NOTHING, keys({ALLEGRO_KEY_F2})}, VARIANT_LABYRINTH, 40, 170, 10, 3, TITLE_PLAY},
             Case{{keys({ALLEGRO_KEY_F1, ALLEGRO_KEY_F2})}, VARIANT_CLASSIC, 39, 185, 20, 1, TITLE_PLAY},
             // Esc is tested before the poll, F1 on it: F1 wins the race.
             Case{{keys({ALLEGRO_KEY_ESCAPE, ALLEGRO_KEY_F1})}, VARIANT_CLASSIC, 39, 185, 20, 1, TITLE_PLAY},
             Case{{ESCAPE}, VARIANT_NONE, 0, 0, 0, 1, TITLE_LEAVE},
             // F4 opens the editor, with no variant chosen; the variants'
             // keys go before it.
             Case{{NOTHING, keys({ALLEGRO_KEY_F4})}, VARIANT_NONE, 0, 0, 0, 2, TITLE_EDIT},
             Case{{keys({ALLEGRO_KEY_F4, ALLEGRO_KEY_F2})}, VARIANT_LABYRINTH, 40, 170, 10, 1, TITLE_PLAY},
         }) {
        EXPECT_EQ(run_title_with(c.polls, one_pixel), c.choice);
        EXPECT_EQ(variant, c.variant);
        EXPECT_EQ(cell_size, c.cell_size);
        EXPECT_EQ(board_x, c.board_x);
        EXPECT_EQ(board_y, c.board_y);
        EXPECT_EQ(host.polls, c.polls_done);
        EXPECT_EQ(host.flips, c.choice == TITLE_EDIT ? 35 : 35 + 128)
            << "fade-in and fade-out run in full; the editor comes at once";
    }
    al_destroy_bitmap(one_pixel);
}

// Every key of the title counts as it goes down: a tap shorter than a
// frame made while the title fades in (it polls nothing then), at the start
// or back from the settings, is seen at the wait's first poll. A key still
// down from before the title came up counts for nothing there.
TEST(TitleScreen, EveryKeyCountsAsItGoesDownAndNoneHeldFromBefore)
{
    const KeySet F3 = keys({ALLEGRO_KEY_F3});
    struct Case {
        const char* what;
        std::vector<KeySet> script;
        KeySet tapped;      // during the last fade-in, or as the title comes back
        long tapped_flips;  // flips before the tap
        TitleChoice choice;
        int variant;
        long polls;  // the last one chose
    };
    const Case cases[] = {
        {"F1 tapped in the fade-in", {}, keys({ALLEGRO_KEY_F1}), 10, TITLE_PLAY, VARIANT_CLASSIC, 1},
        {"F2 tapped in the fade-in", {}, keys({ALLEGRO_KEY_F2}), 34, TITLE_PLAY, VARIANT_LABYRINTH, 1},
        {"Esc tapped in the fade-in", {}, ESCAPE, 1, TITLE_LEAVE, VARIANT_NONE, 1},
        {"F1 tapped as the title comes back at once after the settings", {F3, ESCAPE, NOTHING},
         keys({ALLEGRO_KEY_F1}), 35 + 1 + 1, TITLE_PLAY, VARIANT_CLASSIC, 4},
        {"F1 held from the settings into the title, then F2",
         {F3, keys({ALLEGRO_KEY_ESCAPE, ALLEGRO_KEY_F1}), keys({ALLEGRO_KEY_F1}), keys({ALLEGRO_KEY_F1}), NOTHING,
          keys({ALLEGRO_KEY_F2})},
         NOTHING, 0, TITLE_PLAY, VARIANT_LABYRINTH, 6},
    };
    ALLEGRO_BITMAP* one_pixel = al_create_bitmap(1, 1);
    ALLEGRO_BITMAP* const screen = screen_target;
    screen_target = one_pixel;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset_host();
        host.poll_budget = TEST_POLL_BUDGET;
        select_variant({0, 0, 0, 0});
        al_destroy_bitmap(screen_background);
        al_set_target_bitmap(screen_target);
        for (const KeySet& held : c.script)
            hold_keys(held);
        host.after_script = NOTHING;
        host.on_flip = [&c] {
            if (host.flips == c.tapped_flips)
                tap_keys(c.tapped);
        };
        EXPECT_EQ(run_title_screen(Records{}), c.choice);
        host.on_flip = nullptr;
        EXPECT_EQ(variant, c.variant);
        EXPECT_EQ(host.polls, c.polls);
    }
    screen_target = screen;
    al_set_target_bitmap(screen_target);
    al_destroy_bitmap(one_pixel);
}

// The title's picture as its wait begins, after `before` has run: the title
// comes up from black whatever the screen showed.
std::uint64_t title_picture_after(const std::function<void()>& before)
{
    reset_host();
    host.poll_budget = TEST_POLL_BUDGET;
    select_variant({0, 0, 0, 0});
    al_destroy_bitmap(screen_background);
    screen_background = nullptr;
    al_set_target_bitmap(screen_target);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    before();
    host.script.clear();
    host.after_script = NOTHING;
    const long first_poll = host.polls + 1;
    std::uint64_t picture = 0;
    host.on_poll = [&] {
        if (host.polls == first_poll) {
            picture = digest_of(picture_on_screen());
            hold_keys(ESCAPE);
        }
    };
    EXPECT_EQ(run_title_screen(Records{}), TITLE_LEAVE);
    host.on_poll = nullptr;
    return picture;
}

TEST(TitleScreen, ComesUpFromBlackAfterTheSettingsAndTheEditorsList)
{
    const std::uint64_t alone = title_picture_after([] {});
    // The list as the title's F4 opens it, left with Esc.
    const std::uint64_t after_list = title_picture_after([] {
        hold_keys(NOTHING);
        hold_keys(ESCAPE);
        hold_keys(NOTHING);
        EXPECT_EQ(run_editor(""), EDITOR_BACK);
        select_variant(NO_GEOMETRY);
    });
    const std::uint64_t after_settings = title_picture_after([] {
        hold_keys(keys({ALLEGRO_KEY_DOWN}));
        hold_keys(ESCAPE);
        hold_keys(NOTHING);
        run_settings_screen();
    });
    EXPECT_EQ(after_list, alone);
    EXPECT_EQ(after_settings, alone);
}

TEST(TitleScreen, ThePictureHoldsTheTitleTheFrameAndTheHead)
{
    run_title_with({ESCAPE});
    ASSERT_EQ(al_get_bitmap_width(screen_background), 1024);
    ASSERT_EQ(al_get_bitmap_height(screen_background), 700);
    al_set_target_bitmap(screen_background);
    const auto probe = [](int x, int y) {
        unsigned char r, g, b;
        al_unmap_rgb(al_get_pixel(screen_background, x, y), &r, &g, &b);
        return Pixel{r, g, b};
    };
    // The one-pixel frame line straddles row 330; take its strongest pixel.
    int frame_green = 0;
    for (int y = 329; y <= 331; ++y)
        frame_green = std::max(frame_green, probe(500, y).g);
    EXPECT_GT(frame_green, 50);
    EXPECT_LE(frame_green, 100);
    const Pixel inside_frame = probe(360, 400);
    EXPECT_EQ(inside_frame.r + inside_frame.g + inside_frame.b, 0);
    int green_title_pixels = 0;
    for (int x = 440; x < 580; ++x)
        for (int y = 250; y < 285; ++y)
            green_title_pixels += probe(x, y).g > probe(x, y).r + 40;
    EXPECT_GT(green_title_pixels, 100);
    int head_pixels = 0;
    for (int x = 490; x < 530; ++x)
        for (int y = 200; y < 240; ++y) {
            const Pixel p = probe(x, y);
            head_pixels += p.r + p.g + p.b > 60;
        }
    EXPECT_GT(head_pixels, 300);
    al_set_target_bitmap(screen_target);

    // After the fade-out the screen is black to the eye.
    const Pixel after = screen_pixel(510, 260);
    EXPECT_LT(after.r + after.g + after.b, 6);
}

// Under the way out, F3 names the settings: centred, in the way out's grey
// (the editor's line under it has a test of its own).
TEST(TitleScreen, ALineUnderTheWayOutNamesTheSettings)
{
    run_title_with({ESCAPE});
    const TextBand line = text_band(screen_background, 482, 508);
    EXPECT_TRUE(line.grey);
    EXPECT_GE(line.top, 485);
    EXPECT_LT(line.bottom, 507);
    EXPECT_NEAR((line.left + line.right) / 2, 510, 2);
    EXPECT_EQ(line.brightest, 100);
}

TEST(TitleScreen, TheFirstCreditLineNamesTheRecordsThereAre)
{
    struct Case {
        Records records;
        const char* line;
    };
    for (const Case& c : {
             Case{records_of(-1, -1, -1, -1), "Zbierz wszystko, zanim skończy się czas."},
             Case{records_of(23, 135, 7, 65), "Rekordy: wąż 23, czas 02:15 · LABIRYNT: poziom 7, wygrana z zapasem 01:05"},
             Case{records_of(23, 135, -1, -1), "Rekordy: wąż 23, czas 02:15"},
             Case{records_of(-1, 135, -1, -1), "Rekordy: czas 02:15"},
             Case{records_of(-1, -1, 7, -1), "Rekordy: LABIRYNT: poziom 7"},
             Case{records_of(-1, -1, -1, 65), "Rekordy: LABIRYNT: wygrana z zapasem 01:05"},
             Case{records_of(0, 0, 1, 0), "Rekordy: wąż 0, czas 00:00 · LABIRYNT: poziom 1, wygrana z zapasem 00:00"},
             Case{records_of(356, 5999, 999, 599), "Rekordy: wąż 356, czas 99:59 · LABIRYNT: poziom 999, wygrana z zapasem 09:59"},
             Case{records_of(1000, 6000, INT_MAX, INT_MAX),
                  "Rekordy: wąż 999+, czas 99:59+ · LABIRYNT: poziom 999+, wygrana z zapasem 99:59+"},
         }) {
        EXPECT_EQ(records_credit_line(c.records), c.line);
    }
}

// Measured with the game's own font: every mix of records there and
// missing, at the values whose digits are widest and at the largest a file
// can hold, leaves a margin on both sides of the 1020-pixel screen.
TEST(TitleScreen, TheRecordsLineFitsTheScreenWithAMargin)
{
    constexpr int MARGIN = 60;
    for (int letter : {0x00B7, 0x0105, 0x017C, int{'+'}, int{':'}}) {
        int x = 0, y = 0, width = 0, height = 0;
        EXPECT_TRUE(al_get_glyph_dimensions(font_small, letter, &x, &y, &width, &height) && width > 0)
            << "the font has no letter " << letter;
    }
    int widest = 0;
    std::string widest_line;
    for (int present = 0; present < 16; ++present) {
        for (int value : {0, 888, 999, 1000, 5999, 6000, INT_MAX}) {
            const auto has = [&](int kind) { return (present >> kind) & 1 ? value : -1; };
            const std::string line = records_credit_line(records_of(has(0), has(1), std::max(has(2), 1), has(3)));
            const int width = al_get_text_width(font_small, line.c_str());
            if (width > widest) {
                widest = width;
                widest_line = line;
            }
        }
    }
    EXPECT_LE(widest, DISPLAY_WIDTH - 2 * MARGIN) << widest_line;
    std::cout << "widest records line: " << widest << " pixels: " << widest_line << "\n";
}

// The line is drawn where the invitation was, centred on the screen, in
// the grey of the first credit line.
TEST(TitleScreen, TheRecordsLineIsDrawnCentredInPlaceOfTheInvitation)
{
    struct Box {
        int left = 1024, right = -1, brightest = 0;
    };
    const auto credit_line_box = [] {
        Box box;
        for (int y = 435; y < 458; ++y)
            for (int x = 0; x < 1020; ++x) {
                const Pixel p = bitmap_pixel(screen_background, x, y);
                const int light = std::max({p.r, p.g, p.b});
                if (light > 40) {
                    box.left = std::min(box.left, x);
                    box.right = std::max(box.right, x);
                }
                box.brightest = std::max(box.brightest, light);
            }
        return box;
    };
    ALLEGRO_BITMAP* one_pixel = al_create_bitmap(1, 1);
    for (const Records& records : {records_of(-1, -1, -1, -1), records_of(23, 135, 7, 65), records_of(5, -1, -1, -1)}) {
        const std::string line = records_credit_line(records);
        SCOPED_TRACE(line);
        run_title_with({ESCAPE}, one_pixel, records);
        const Box box = credit_line_box();
        const int width = al_get_text_width(font_small, line.c_str());
        EXPECT_NEAR(box.left, 510 - width / 2, 3);
        EXPECT_NEAR(box.right, 510 + width / 2, 3);
        EXPECT_NEAR(box.brightest, 150, 10) << "the credit line's grey";
    }
    al_destroy_bitmap(one_pixel);
}

// A set of the player's own named on the command line, for F2.
void play_set_named(const std::string& name)
{
    const std::string path = sandbox_dir() + "/" + name + ".txt";
    std::ofstream(path, std::ios::binary) << level_file_text({empty_grid()});
    std::vector<std::string> problems;
    ASSERT_TRUE(use_command_line_set(path, problems));
    follow_level_choice();
}

// The editor's line is the third under the frame, centred in the grey of
// the way out, under the settings' line; a set of the player's that F2
// plays is named in the last line, in the keys' yellow, and only then.
TEST(TitleScreen, TheEditorsKeyAndTheSetF2PlaysHaveLinesOfTheirOwn)
{
    ALLEGRO_BITMAP* one_pixel = al_create_bitmap(1, 1);
    run_title_with({ESCAPE}, one_pixel);
    const TextBand editor_line = text_band(screen_background, 508, 532);
    EXPECT_TRUE(editor_line.grey);
    EXPECT_EQ(editor_line.brightest, 100);
    EXPECT_NEAR((editor_line.left + editor_line.right) / 2, 510, 2);
    const TextBand settings_line = text_band(screen_background, 483, 508);
    EXPECT_TRUE(settings_line.grey);
    EXPECT_EQ(settings_line.brightest, 100);
    EXPECT_EQ(text_band(screen_background, 562, 700).right, -1)
        << "no set named while the game's own levels are played";

    play_set_named("Zamki Ani");
    run_title_with({ESCAPE}, one_pixel);
    const TextBand set_line = text_band(screen_background, 562, 600);
    ASSERT_GT(set_line.right, 0);
    EXPECT_FALSE(set_line.grey);
    EXPECT_EQ(set_line.brightest, 190);
    const int width = al_get_text_width(font_small, "F2 gra poziomy zestawu „Zamki Ani”");
    EXPECT_NEAR(set_line.right - set_line.left, width, 4);
    EXPECT_NEAR((set_line.left + set_line.right) / 2, 510, 2);

    // A name too long for the screen is cut to leave it a margin.
    play_set_named(std::string(SET_NAME_MAX_LETTERS, 'W'));
    run_title_with({ESCAPE}, one_pixel);
    const TextBand long_line = text_band(screen_background, 562, 600);
    EXPECT_GE(long_line.left, 60);
    EXPECT_LE(long_line.right, 1024 - 60);
    al_destroy_bitmap(one_pixel);
    std::vector<std::string> problems;
    use_command_line_set("", problems);
    follow_level_choice();
}

// The set chosen for F2 has gone: the game's own levels are played, and the
// first title says so in the set's line, the titles after it no more.
TEST(TitleScreen, ASetChosenWhoseFileHasGoneIsToldOfOnce)
{
    const std::string chosen_before = settings.level_set;
    settings.level_set = "Zaginiony";
    ALLEGRO_BITMAP* one_pixel = al_create_bitmap(1, 1);
    const int width = al_get_text_width(font_small, "Nie da się wczytać zestawu „Zaginiony”: F2 gra poziomy gry");
    for (int title = 1; title <= 2; ++title) {
        SCOPED_TRACE("title " + std::to_string(title));
        follow_level_choice();
        EXPECT_TRUE(playing_game_levels());
        run_title_with({ESCAPE}, one_pixel);
        const TextBand line = text_band(screen_background, 562, 600);
        if (title == 1) {
            EXPECT_EQ(line.brightest, 190);
            EXPECT_NEAR(line.right - line.left, width, 4);
        } else {
            EXPECT_EQ(line.right, -1) << "told once";
        }
    }
    al_destroy_bitmap(one_pixel);
    settings.level_set = chosen_before;
    follow_level_choice();
}

// Under the editor's key, F5 names the records; the classic's options are
// named in the keys' yellow at the bottom only while they are not the
// game's own, and the records line shows those of the options chosen and
// of the set F2 plays.
TEST(TitleScreen, TheRecordsKeyAndTheClassicsOptionsHaveLinesOfTheirOwn)
{
    ALLEGRO_BITMAP* one_pixel = al_create_bitmap(1, 1);
    Records records = records_of(23, 135, 7, -1);
    records.classic[classic_category({3, EDGES_OPEN, 5})].kinds[RECORD_SNAKE_LENGTH] = {1, 41, "2027-01-02"};
    labyrinth_records(records, "Zamki")->kinds[RECORD_LEVEL] = {1, 4, "2027-01-03"};
    run_title_with({ESCAPE}, one_pixel, records);
    const TextBand records_key = text_band(screen_background, 533, 557);
    EXPECT_TRUE(records_key.grey);
    EXPECT_EQ(records_key.brightest, 100);
    EXPECT_NEAR((records_key.left + records_key.right) / 2, 510, 2);
    EXPECT_NEAR(records_key.right - records_key.left, al_get_text_width(font_small, "F5 – rekordy"), 4);
    EXPECT_EQ(text_band(screen_background, 612, 700).right, -1) << "the game's own options are not named";

    const Settings before = settings;
    settings.classic = {3, EDGES_OPEN, 5};
    run_title_with({ESCAPE}, one_pixel, records);
    const TextBand options = text_band(screen_background, 612, 640);
    EXPECT_FALSE(options.grey);
    EXPECT_EQ(options.brightest, 190);
    EXPECT_NEAR((options.left + options.right) / 2, 510, 2);
    EXPECT_NEAR(options.right - options.left,
                al_get_text_width(font_small, "F1 gra: tempo ×3, krawędzie otwarte, jedzenie: 5"), 4);

    // Who plays, when not one player alone, before the options or alone;
    // the skill only beside a computer snake.
    for (const auto& [line_up, classic, text] :
         {std::tuple{LineUp{2, 1, SKILL_NORMAL}, ClassicOptions{3, EDGES_OPEN, 5},
                     "F1 gra: 2 graczy · 1 komputer (normalny), tempo ×3, krawędzie otwarte, jedzenie: 5"},
          std::tuple{LineUp{2, 0, SKILL_HARD}, ClassicOptions{}, "F1 gra: 2 graczy"},
          std::tuple{LineUp{1, 3, SKILL_EASY}, ClassicOptions{}, "F1 gra: 1 gracz · 3 komputery (łatwy)"}}) {
        SCOPED_TRACE(text);
        settings.line_up = line_up;
        settings.classic = classic;
        run_title_with({ESCAPE}, one_pixel, records);
        const TextBand chosen = text_band(screen_background, 612, 640);
        EXPECT_EQ(chosen.brightest, 190);
        EXPECT_NEAR((chosen.left + chosen.right) / 2, 510, 2);
        EXPECT_NEAR(chosen.right - chosen.left, al_get_text_width(font_small, text), 4);
    }
    settings = before;

    EXPECT_EQ(records_credit_line(records, {3, EDGES_OPEN, 5}, ""), "Rekordy: wąż 41 · LABIRYNT: poziom 7");
    EXPECT_EQ(records_credit_line(records, {2, EDGES_OPEN, 5}, "Zamki"), "Rekordy: LABIRYNT: poziom 4");
    EXPECT_EQ(records_credit_line(records, {}, "Łąki"), "Rekordy: wąż 23, czas 02:15");
    al_destroy_bitmap(one_pixel);
}

}  // namespace
