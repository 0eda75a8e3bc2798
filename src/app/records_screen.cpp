#include "app/records_screen.hpp"

#include <allegro5/allegro_font.h>

#include <algorithm>

#include "app/classic_options_text.hpp"
#include "app/records_line.hpp"
#include "host/frame_pacing.hpp"
#include "host/host.hpp"
#include "host/translation.hpp"
#include "view/assets.hpp"
#include "view/player_wait.hpp"
#include "view/sound_sign.hpp"
#include "world/geometry.hpp"
#include "world/level_set.hpp"

// The settings screen's look: its heading green, the keys' yellow for the
// variants, the values' grey for the records and the hints' for the dates.
constexpr unsigned char HEADING_RGB[] = {50, 150, 50};
constexpr unsigned char SECTION_RGB[] = {190, 190, 150};
constexpr unsigned char RECORD_RGB[] = {150, 150, 150};
constexpr unsigned char DATE_RGB[] = {100, 100, 100};

constexpr int HEADING_Y = 50;
constexpr int FIRST_LINE_Y = 110;
constexpr int LINE_PITCH = 24;
// The lines that fit above the hints.
constexpr int LINES_SHOWN = 19;
constexpr int LABEL_X = 50;
constexpr int SECTION_X = 30;
constexpr int RECORD_X[2] = {420, 660};
constexpr int DATE_GAP = 10;
// A set's name leaves room before the first record.
constexpr int LABEL_WIDTH = RECORD_X[0] - LABEL_X - 15;
constexpr int FIRST_HINT_Y = 615;
constexpr int HINT_PITCH = 25;

constexpr const char* HEADING = translatable("REKORDY");
constexpr const char* CLASSIC_SECTION = translatable("WERSJA TRADYCYJNA");
constexpr const char* LABYRINTH_SECTION = translatable("WERSJA LABIRYNT");
// TRANSLATORS: the records screen's line under a variant that has no record yet.
constexpr const char* NO_RECORD_YET = translatable("jeszcze bez rekordu");
// TRANSLATORS: the labyrinth's records of the game's own levels, beside those of the player's sets.
constexpr const char* GAME_LEVELS = translatable("własne poziomy gry");
constexpr const char* BACK_HINT = translatable("Esc – powrót");
// TRANSLATORS: shown under the records while they are more than the screen holds.
constexpr const char* SCROLL_HINT = translatable("Strzałki w górę i w dół – przewijanie");

static ALLEGRO_COLOR colour(const unsigned char (&rgb)[3]) { return al_map_rgb(rgb[0], rgb[1], rgb[2]); }

static RecordsRow heading_row(const char* text)
{
    RecordsRow row;
    row.heading = true;
    row.label = translate(text);
    return row;
}

static RecordsRow no_record_row()
{
    RecordsRow row;
    row.label = translate(NO_RECORD_YET);
    return row;
}

static void add_labyrinth_row(std::vector<RecordsRow>& rows, const std::string& label, const LabyrinthRecords& levels)
{
    RecordsRow row;
    row.label = label;
    bool any = false;
    for (int kind = 0; kind < LABYRINTH_RECORD_KINDS; ++kind) {
        const Record& record = levels.kinds[kind];
        if (!record.set)
            continue;
        any = true;
        row.records[kind] = labyrinth_record_text(static_cast<LabyrinthRecordKind>(kind), record.value);
        row.dates[kind] = record.date;
    }
    if (any)
        rows.push_back(row);
}

std::vector<RecordsRow> records_rows(const Records& records)
{
    std::vector<RecordsRow> rows = {heading_row(CLASSIC_SECTION)};
    for (int category = 0; category < CLASSIC_CATEGORIES; ++category) {
        RecordsRow row;
        row.label = classic_options_text(category_options(category));
        bool any = false;
        for (int kind = 0; kind < CLASSIC_RECORD_KINDS; ++kind) {
            const Record& record = records.classic[category].kinds[kind];
            if (!record.set)
                continue;
            any = true;
            row.records[kind] = classic_record_text(static_cast<ClassicRecordKind>(kind), record.value);
            row.dates[kind] = record.date;
        }
        if (any)
            rows.push_back(row);
    }
    if (rows.size() == 1)
        rows.push_back(no_record_row());
    // A blank line between the variants.
    rows.push_back(RecordsRow{});
    const std::size_t labyrinth_heading = rows.size();
    rows.push_back(heading_row(LABYRINTH_SECTION));
    add_labyrinth_row(rows, translate(GAME_LEVELS), records.labyrinth);
    for (const SetRecords& set : records.sets)
        add_labyrinth_row(rows, set.set_name, set.records);
    if (rows.size() == labyrinth_heading + 1)
        rows.push_back(no_record_row());
    return rows;
}

// A set's name cut to its column.
static std::string fitted_label(const std::string& label)
{
    std::string fitted = label;
    while (!fitted.empty() && al_get_text_width(font_small, (fitted + "…").c_str()) > LABEL_WIDTH)
        drop_last_letter(fitted);
    return fitted == label ? label : fitted + "…";
}

static void draw_row(const RecordsRow& row, int y)
{
    if (row.heading) {
        al_draw_text(font_small, colour(SECTION_RGB), SECTION_X, y, ALLEGRO_ALIGN_LEFT, row.label.c_str());
        return;
    }
    al_draw_text(font_small, colour(RECORD_RGB), LABEL_X, y, ALLEGRO_ALIGN_LEFT, fitted_label(row.label).c_str());
    for (int i = 0; i < 2; ++i) {
        if (row.records[i].empty())
            continue;
        al_draw_text(font_small, colour(RECORD_RGB), RECORD_X[i], y, ALLEGRO_ALIGN_LEFT, row.records[i].c_str());
        const int date_x = RECORD_X[i] + al_get_text_width(font_small, row.records[i].c_str()) + DATE_GAP;
        al_draw_text(font_small, colour(DATE_RGB), date_x, y, ALLEGRO_ALIGN_LEFT, row.dates[i].c_str());
    }
}

static void draw_screen(const std::vector<RecordsRow>& rows, int first_shown)
{
    al_set_target_bitmap(screen_target);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    al_draw_text(font_large, colour(HEADING_RGB), DISPLAY_WIDTH / 2, HEADING_Y, ALLEGRO_ALIGN_CENTRE,
                 translate(HEADING));
    const int count = static_cast<int>(rows.size());
    for (int line = 0; line < LINES_SHOWN && first_shown + line < count; ++line)
        draw_row(rows[static_cast<std::size_t>(first_shown + line)], FIRST_LINE_Y + LINE_PITCH * line);
    int hint_y = FIRST_HINT_Y;
    if (count > LINES_SHOWN) {
        al_draw_text(font_small, colour(DATE_RGB), DISPLAY_WIDTH / 2, hint_y, ALLEGRO_ALIGN_CENTRE,
                     translate(SCROLL_HINT));
        hint_y += HINT_PITCH;
    }
    al_draw_text(font_small, colour(DATE_RGB), DISPLAY_WIDTH / 2, hint_y, ALLEGRO_ALIGN_CENTRE, translate(BACK_HINT));
    draw_sound_sign(sound_sign_shown());
    show_frame_during_wait();
}

// The first line shown after an arrow, kept to the list.
static int scrolled(int first_shown, int line_count)
{
    const int last_first = std::max(line_count - LINES_SHOWN, 0);
    int first = first_shown;
    if (host_key_pressed(ALLEGRO_KEY_UP))
        --first;
    if (host_key_pressed(ALLEGRO_KEY_DOWN))
        ++first;
    return std::clamp(first, 0, last_first);
}

// Esc (or F5 again) leaves once it is let go, so that the title does not
// take it for its own.
void run_records_screen(const Records& records)
{
    const std::vector<RecordsRow> rows = records_rows(records);
    int first_shown = 0;
    bool leaving = false;
    draw_screen(rows, first_shown);
    PlayerWait wait;
    wait.look = [&] {
        if (leaving)
            return host_key_down(ALLEGRO_KEY_ESCAPE) || host_key_down(ALLEGRO_KEY_F5) ? WAIT_GOES_ON : WAIT_ENDS;
        if (host_key_pressed(ALLEGRO_KEY_ESCAPE) || host_key_pressed(ALLEGRO_KEY_F5)) {
            leaving = true;
            return WAIT_GOES_ON;
        }
        const int first = scrolled(first_shown, static_cast<int>(rows.size()));
        if (first != first_shown) {
            first_shown = first;
            draw_screen(rows, first_shown);
        }
        return WAIT_GOES_ON;
    };
    wait.follows_sound_sign = true;
    wait_for_player(wait);
}
