// The records screen: every category and every set that has a record, each
// record with its date, in the language spoken; scrolled when it is longer
// than the screen; reached from the title with F5 and left with Esc.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/records_screen.hpp"
#include "app/title_screen.hpp"
#include "harness/headless.hpp"
#include "harness/scripted_host.hpp"
#include "helpers/keys.hpp"
#include "helpers/languages.hpp"
#include "helpers/records.hpp"
#include "helpers/text_band.hpp"
#include "view/assets.hpp"
#include "world/geometry.hpp"

namespace {

using namespace snake;

const KeySet F5 = keys({ALLEGRO_KEY_F5});
// Far more polls than any script here makes: a screen that does not leave
// is seen stuck.
constexpr long SCREEN_POLL_BUDGET = 10'000;

// A row as one line of words: "label | first date | second date".
std::vector<std::string> lines_of(const Records& records)
{
    std::vector<std::string> lines;
    for (const RecordsRow& row : records_rows(records)) {
        std::string line = (row.heading ? "# " : "") + row.label;
        for (int i = 0; i < 2; ++i)
            if (!row.records[i].empty())
                line += " | " + row.records[i] + " " + row.dates[i];
        lines.push_back(line);
    }
    return lines;
}

Records many_records()
{
    Records records = records_of(23, 135, 7, -1);
    records.classic[classic_category({3, EDGES_OPEN, 5})].kinds[RECORD_CLASSIC_SECONDS] = {1, 201, "2027-01-02"};
    labyrinth_records(records, "Zamki nad wodą")->kinds[RECORD_WON_SECONDS_LEFT] = {1, 6000, "2027-01-03"};
    // A set named in the file with nothing kept is no row.
    labyrinth_records(records, "Puste");
    return records;
}

TEST(RecordsScreen, ListsEveryCategoryAndSetThatHasARecord)
{
    EXPECT_EQ(lines_of(Records{}), (std::vector<std::string>{"# WERSJA TRADYCYJNA", "jeszcze bez rekordu", "",
                                                              "# WERSJA LABIRYNT", "jeszcze bez rekordu"}));
    const std::vector<std::string> expected = {
        "# WERSJA TRADYCYJNA",
        "tempo ×1, ściany dookoła, jedzenie: 1 | wąż 23 2026-12-16 | czas 02:15 2026-12-16",
        "tempo ×3, krawędzie otwarte, jedzenie: 5 | czas 03:21 2027-01-02",
        "",
        "# WERSJA LABIRYNT",
        "własne poziomy gry | poziom 7 2026-12-16",
        "Zamki nad wodą | wygrana z zapasem 99:59+ 2027-01-03",
    };
    EXPECT_EQ(lines_of(many_records()), expected);

    const SpokenLanguage english("en");
    const std::vector<std::string> in_english = lines_of(many_records());
    EXPECT_EQ(in_english[0], "# CLASSIC MODE");
    EXPECT_EQ(in_english[2], "speed ×3, open edges, food: 5 | time 03:21 2027-01-02");
    EXPECT_EQ(in_english[5], "the game's own levels | level 7 2026-12-16");
}

// The screen as the records left it: run with the keys given, the last
// picture drawn left in the screen's bitmap.
void run_screen(const Records& records, std::initializer_list<KeySet> polls)
{
    reset_host();
    al_set_target_bitmap(screen_target);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    for (const KeySet& held : polls)
        hold_keys(held);
    host.after_script = NOTHING;
    host.poll_budget = SCREEN_POLL_BUDGET;
    run_records_screen(records);
    EXPECT_FALSE(host.budget_spent) << "Esc let go of leaves the screen";
}

TEST(RecordsScreen, DrawnInTheSettingsLookAndScrolledWhenLong)
{
    run_screen(many_records(), {NOTHING, DOWN, NOTHING, ESCAPE, NOTHING});
    const TextBand heading = text_band(screen_target, 50, 90);
    EXPECT_FALSE(heading.grey);
    EXPECT_EQ(heading.brightest, 150) << "the settings' green heading";
    EXPECT_NEAR((heading.left + heading.right) / 2, DISPLAY_WIDTH / 2, 2);
    const TextBand first = text_band(screen_target, 110, 134);
    EXPECT_EQ(first.brightest, 190) << "a short list does not scroll: the classic's heading in the keys' yellow";
    EXPECT_GE(first.left, 30);
    const TextBand row = text_band(screen_target, 134, 158);
    EXPECT_TRUE(row.grey);
    EXPECT_GE(row.left, 50);
    EXPECT_EQ(text_band(screen_target, 600, 615).right, -1) << "no scrolling hint";
    EXPECT_NE(text_band(screen_target, 615, 640).right, -1) << "the way back";

    Records full;
    for (int category = 0; category < CLASSIC_CATEGORIES; ++category)
        full.classic[category].kinds[RECORD_CLASSIC_SECONDS] = {1, category, "2027-01-01"};
    run_screen(full, {NOTHING, ESCAPE, NOTHING});
    EXPECT_EQ(text_band(screen_target, 110, 134).brightest, 190);
    EXPECT_NE(text_band(screen_target, 615, 640).right, -1) << "the scrolling hint";
    run_screen(full, {NOTHING, DOWN, NOTHING, DOWN, NOTHING, UP, NOTHING, ESCAPE, NOTHING});
    const TextBand scrolled = text_band(screen_target, 110, 134);
    EXPECT_TRUE(scrolled.grey) << "one line down: a category's row comes first";
    EXPECT_EQ(scrolled.brightest, 150);
    // Up from the top, and far down past the end, stay in the list.
    run_screen(full, {NOTHING, UP, NOTHING, ESCAPE, NOTHING});
    EXPECT_EQ(text_band(screen_target, 110, 134).brightest, 190);
    reset_host();
    for (int i = 0; i < 60; ++i) {
        hold_keys(DOWN);
        hold_keys(NOTHING);
    }
    hold_keys(ESCAPE);
    hold_keys(NOTHING);
    host.after_script = NOTHING;
    run_records_screen(full);
    const TextBand last = text_band(screen_target, 110 + 24 * 18, 134 + 24 * 18);
    EXPECT_NE(last.right, -1) << "the list's last line stays on the last line shown";
}

// F5 on the title opens the records, Esc brings the title back, and F1
// then plays.
TEST(RecordsScreen, F5OnTheTitleOpensItAndEscGoesBack)
{
    reset_host();
    select_variant({0, 0, 0, 0});
    al_destroy_bitmap(screen_background);
    al_set_target_bitmap(screen_target);
    for (const KeySet& held : {NOTHING, F5, NOTHING, ESCAPE, NOTHING, keys({ALLEGRO_KEY_F1})})
        hold_keys(held);
    host.after_script = ESCAPE;
    EXPECT_EQ(run_title_screen(many_records()), TITLE_PLAY);
    EXPECT_EQ(variant, VARIANT_CLASSIC);
    EXPECT_GE(host.flips, 35 + 1 + 1 + 128) << "the records drawn, and the title there again at once";
}

}  // namespace
