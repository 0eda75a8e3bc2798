// Every translated text of the window (English, and any language a
// translator adds) fits where its Polish one stands, at every value it can
// show, measured with the game's own font. The room of a text is what the
// Polish layout gives it: the title's frame, a panel's frame lines, the gap
// left for a number.

#include <gtest/gtest.h>

#include <allegro5/allegro_font.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/classic_options_text.hpp"
#include "app/line_up_text.hpp"
#include "app/records_line.hpp"
#include "app/settings_screen.hpp"
#include "harness/headless.hpp"
#include "helpers/languages.hpp"
#include "helpers/records.hpp"
#include "view/assets.hpp"
#include "world/level_layout.hpp"
#include "world/settings.hpp"

namespace {

using namespace snake;

// The columns a text's ink covers, drawn at x with an alignment.
struct Ink {
    int left;
    int right;  // one past the last column
};

Ink ink_of(const ALLEGRO_FONT* font, const std::string& text, int x, int align)
{
    int box_x = 0, box_y = 0, box_width = 0, box_height = 0;
    al_get_text_dimensions(font, text.c_str(), &box_x, &box_y, &box_width, &box_height);
    const int advance = al_get_text_width(font, text.c_str());
    const int start = align == ALLEGRO_ALIGN_CENTRE ? x - advance / 2 : align == ALLEGRO_ALIGN_RIGHT ? x - advance : x;
    return {start + box_x, start + box_x + box_width};
}

std::string with_number(const char* format, int number)
{
    char text[64];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

// A text at its place and the columns it may take. Inside a panel that is
// up to the inner edge of the frame's seven-pixel line: 24 to 166 in the
// classic column (frame 20 to 170), 14 to 156 in the labyrinth's (10 to
// 160); on the title, inside the frame round the variants (350 to 670) or
// the screen's width less a margin. Every Polish text keeps to its room.
struct Placed {
    const char* text;
    ALLEGRO_FONT** font;
    int x;
    int align;
    int room_left;
    int room_right;
};

constexpr int SCREEN_MARGIN = 60;
constexpr int SETTINGS_NAMES_END = 545;
constexpr int SETTINGS_VALUES_START = 550;
constexpr int SETTINGS_VALUES_END = 885;

const Placed PLACED_TEXTS[] = {
    {"Gra zręcznościowo-logiczna", &font_small, 510, ALLEGRO_ALIGN_CENTRE, SCREEN_MARGIN, 1020 - SCREEN_MARGIN},
    {"wersja tradycyjna", &font_medium, 440, ALLEGRO_ALIGN_LEFT, 351, 669},
    {"wersja LABIRYNT", &font_medium, 440, ALLEGRO_ALIGN_LEFT, 351, 669},
    {"Esc – wyjście", &font_small, 510, ALLEGRO_ALIGN_CENTRE, SCREEN_MARGIN, 1020 - SCREEN_MARGIN},
    {"F3 – ustawienia", &font_small, 510, ALLEGRO_ALIGN_CENTRE, SCREEN_MARGIN, 1020 - SCREEN_MARGIN},
    {"F4 – edytor poziomów", &font_small, 510, ALLEGRO_ALIGN_CENTRE, SCREEN_MARGIN, 1020 - SCREEN_MARGIN},
    {"F5 – rekordy", &font_small, 510, ALLEGRO_ALIGN_CENTRE, SCREEN_MARGIN, 1020 - SCREEN_MARGIN},
    {"Pad: A – wersja tradycyjna, B – wersja LABIRYNT, X – ustawienia, LB – edytor poziomów, RB – rekordy", &font_small, 510,
     ALLEGRO_ALIGN_CENTRE, SCREEN_MARGIN, 1020 - SCREEN_MARGIN},
    {"Zbierz wszystko, zanim skończy się czas.", &font_small, 510, ALLEGRO_ALIGN_CENTRE, SCREEN_MARGIN,
     1020 - SCREEN_MARGIN},
    {"Czas Gry", &font_small, 96, ALLEGRO_ALIGN_CENTRE, 24, 166},
    {"INFORMACJE", &font_small, 96, ALLEGRO_ALIGN_CENTRE, 24, 166},
    {" W każdej chwili", &font_small, 25, ALLEGRO_ALIGN_LEFT, 24, 166},
    {"można zatrzymać", &font_small, 25, ALLEGRO_ALIGN_LEFT, 24, 166},
    {"lub opuścić grę.", &font_small, 25, ALLEGRO_ALIGN_LEFT, 24, 166},
    {" I N F O ", &font_small, 88, ALLEGRO_ALIGN_CENTRE, 14, 156},
    {"Obecnie w grze ", &font_small, 18, ALLEGRO_ALIGN_LEFT, 14, 156},
    {"jest     poziomów", &font_small, 18, ALLEGRO_ALIGN_LEFT, 14, 156},
    {"Kolejne będą... ", &font_small, 18, ALLEGRO_ALIGN_LEFT, 14, 156},
    // The settings: the names from 150 to a blank before the values at 560,
    // the values inside the frame round the chosen row (130 to 890).
    {"USTAWIENIA", &font_large, 510, ALLEGRO_ALIGN_CENTRE, SCREEN_MARGIN, 1020 - SCREEN_MARGIN},
    {"Głośność", &font_medium, 150, ALLEGRO_ALIGN_LEFT, 131, SETTINGS_NAMES_END},
    {"Zakręty", &font_medium, 150, ALLEGRO_ALIGN_LEFT, 131, SETTINGS_NAMES_END},
    {"Pauza po opuszczeniu okna", &font_medium, 150, ALLEGRO_ALIGN_LEFT, 131, SETTINGS_NAMES_END},
    {"Pełny ekran na starcie", &font_medium, 150, ALLEGRO_ALIGN_LEFT, 131, SETTINGS_NAMES_END},
    {"Język", &font_medium, 150, ALLEGRO_ALIGN_LEFT, 131, SETTINGS_NAMES_END},
    {"Klawisz: w górę", &font_medium, 150, ALLEGRO_ALIGN_LEFT, 131, SETTINGS_NAMES_END},
    {"Klawisz: w dół", &font_medium, 150, ALLEGRO_ALIGN_LEFT, 131, SETTINGS_NAMES_END},
    {"Klawisz: w lewo", &font_medium, 150, ALLEGRO_ALIGN_LEFT, 131, SETTINGS_NAMES_END},
    {"Klawisz: w prawo", &font_medium, 150, ALLEGRO_ALIGN_LEFT, 131, SETTINGS_NAMES_END},
    {"Klawisz: pauza", &font_medium, 150, ALLEGRO_ALIGN_LEFT, 131, SETTINGS_NAMES_END},
    {"Klawisz: powtórka", &font_medium, 150, ALLEGRO_ALIGN_LEFT, 131, SETTINGS_NAMES_END},
    {"Poziomy w F2", &font_medium, 150, ALLEGRO_ALIGN_LEFT, 131, SETTINGS_NAMES_END},
    {"Tempo w F1", &font_medium, 150, ALLEGRO_ALIGN_LEFT, 131, SETTINGS_NAMES_END},
    {"Krawędzie w F1", &font_medium, 150, ALLEGRO_ALIGN_LEFT, 131, SETTINGS_NAMES_END},
    {"Jedzenie w F1", &font_medium, 150, ALLEGRO_ALIGN_LEFT, 131, SETTINGS_NAMES_END},
    {"Gracze w F1", &font_medium, 150, ALLEGRO_ALIGN_LEFT, 131, SETTINGS_NAMES_END},
    {"Komputery w F1", &font_medium, 150, ALLEGRO_ALIGN_LEFT, 131, SETTINGS_NAMES_END},
    {"Poziom komputera w F1", &font_medium, 150, ALLEGRO_ALIGN_LEFT, 131, SETTINGS_NAMES_END},
    {"łatwy", &font_medium, 560, ALLEGRO_ALIGN_LEFT, SETTINGS_VALUES_START, SETTINGS_VALUES_END},
    {"normalny", &font_medium, 560, ALLEGRO_ALIGN_LEFT, SETTINGS_VALUES_START, SETTINGS_VALUES_END},
    {"trudny", &font_medium, 560, ALLEGRO_ALIGN_LEFT, SETTINGS_VALUES_START, SETTINGS_VALUES_END},
    {"W grze dwóch graczy W A S D i drugi pad prowadzą gracza 2, bez względu na klawisze gracza 1", &font_small, 510,
     ALLEGRO_ALIGN_CENTRE, SCREEN_MARGIN, 1020 - SCREEN_MARGIN},
    {"ściany dookoła", &font_medium, 560, ALLEGRO_ALIGN_LEFT, SETTINGS_VALUES_START, SETTINGS_VALUES_END},
    {"krawędzie otwarte", &font_medium, 560, ALLEGRO_ALIGN_LEFT, SETTINGS_VALUES_START, SETTINGS_VALUES_END},
    // The records screen: its headings and the rows' names before the
    // first record's column (420).
    {"REKORDY", &font_large, 510, ALLEGRO_ALIGN_CENTRE, SCREEN_MARGIN, 1020 - SCREEN_MARGIN},
    {"WERSJA TRADYCYJNA", &font_small, 30, ALLEGRO_ALIGN_LEFT, 28, 405},
    {"WERSJA LABIRYNT", &font_small, 30, ALLEGRO_ALIGN_LEFT, 28, 405},
    {"jeszcze bez rekordu", &font_small, 50, ALLEGRO_ALIGN_LEFT, 48, 405},
    {"własne poziomy gry", &font_small, 50, ALLEGRO_ALIGN_LEFT, 48, 405},
    {"Strzałki w górę i w dół – przewijanie", &font_small, 510, ALLEGRO_ALIGN_CENTRE, SCREEN_MARGIN,
     1020 - SCREEN_MARGIN},
    {"Esc – powrót", &font_small, 510, ALLEGRO_ALIGN_CENTRE, SCREEN_MARGIN, 1020 - SCREEN_MARGIN},
    {"zapamiętane", &font_medium, 560, ALLEGRO_ALIGN_LEFT, SETTINGS_VALUES_START, SETTINGS_VALUES_END},
    {"tylko trzymane klawisze", &font_medium, 560, ALLEGRO_ALIGN_LEFT, SETTINGS_VALUES_START, SETTINGS_VALUES_END},
    {"tak", &font_medium, 560, ALLEGRO_ALIGN_LEFT, SETTINGS_VALUES_START, SETTINGS_VALUES_END},
    {"nie", &font_medium, 560, ALLEGRO_ALIGN_LEFT, SETTINGS_VALUES_START, SETTINGS_VALUES_END},
    {"jak po ostatnim F11", &font_medium, 560, ALLEGRO_ALIGN_LEFT, SETTINGS_VALUES_START, SETTINGS_VALUES_END},
    {"nigdy", &font_medium, 560, ALLEGRO_ALIGN_LEFT, SETTINGS_VALUES_START, SETTINGS_VALUES_END},
    {"jak w systemie", &font_medium, 560, ALLEGRO_ALIGN_LEFT, SETTINGS_VALUES_START, SETTINGS_VALUES_END},
    {"brak", &font_medium, 560, ALLEGRO_ALIGN_LEFT, SETTINGS_VALUES_START, SETTINGS_VALUES_END},
    {"poziomy gry", &font_medium, 560, ALLEGRO_ALIGN_LEFT, SETTINGS_VALUES_START, SETTINGS_VALUES_END},
    {"Naciśnij klawisz (Esc – bez zmiany)", &font_small, 510, ALLEGRO_ALIGN_CENTRE, SCREEN_MARGIN,
     1020 - SCREEN_MARGIN},
    {"Tego klawisza gra używa sama", &font_small, 510, ALLEGRO_ALIGN_CENTRE, SCREEN_MARGIN, 1020 - SCREEN_MARGIN},
    {"Strzałki w górę i w dół – wybór, w lewo i w prawo – zmiana", &font_small, 510, ALLEGRO_ALIGN_CENTRE,
     SCREEN_MARGIN, 1020 - SCREEN_MARGIN},
    {"Enter – nowy klawisz, Backspace – bez klawisza, M – dźwięk, Esc – powrót", &font_small, 510,
     ALLEGRO_ALIGN_CENTRE, SCREEN_MARGIN, 1020 - SCREEN_MARGIN},
    // The sound's sign, inside its frame from 8 to 168.
    {"Dźwięk wyłączony", &font_small, 88, ALLEGRO_ALIGN_CENTRE, 11, 165},
    {"Dźwięk włączony", &font_small, 88, ALLEGRO_ALIGN_CENTRE, 11, 165},
    // The level editor's panel, 14 to 156 as the play screen's: the kinds
    // under their icons, the proof's lines.
    {"puste", &font_small, 85, ALLEGRO_ALIGN_CENTRE, 14, 156},
    {"ściana", &font_small, 85, ALLEGRO_ALIGN_CENTRE, 14, 156},
    {"przedmiot", &font_small, 85, ALLEGRO_ALIGN_CENTRE, 14, 156},
    {"jedzenie", &font_small, 85, ALLEGRO_ALIGN_CENTRE, 14, 156},
    {"Nic do zebrania", &font_small, 85, ALLEGRO_ALIGN_CENTRE, 14, 156},
    {"Planer liczy...", &font_small, 85, ALLEGRO_ALIGN_CENTRE, 14, 156},
    {"Planer: klawisz P", &font_small, 85, ALLEGRO_ALIGN_CENTRE, 14, 156},
    {"Planer się poddał", &font_small, 85, ALLEGRO_ALIGN_CENTRE, 14, 156},
    {"Nie ma trasy", &font_small, 85, ALLEGRO_ALIGN_CENTRE, 14, 156},
    {"Udowodniony", &font_small, 85, ALLEGRO_ALIGN_CENTRE, 14, 156},
    {"Bez dowodu", &font_small, 85, ALLEGRO_ALIGN_CENTRE, 14, 156},
    {"Niesprawdzony", &font_small, 85, ALLEGRO_ALIGN_CENTRE, 14, 156},
    // Over the board (170 to 1010): the help's closing line, the words
    // under the board, the questions in their box (300 to 880), the list
    // of sets and its boxes (240 to 940).
    {"Dowolny klawisz: powrót do poziomu", &font_small, 590, ALLEGRO_ALIGN_CENTRE, 180, 1000},
    {"Tu zaczyna wąż: to pole zostaje puste.", &font_small, 590, ALLEGRO_ALIGN_CENTRE, 180, 1000},
    {"Zapisano.", &font_small, 590, ALLEGRO_ALIGN_CENTRE, 180, 1000},
    {"Zestaw jest pełny: więcej poziomów plik nie policzy.", &font_small, 590, ALLEGRO_ALIGN_CENTRE, 180, 1000},
    {"Zestaw ma zawsze co najmniej jeden poziom.", &font_small, 590, ALLEGRO_ALIGN_CENTRE, 180, 1000},
    {"Zapisać zmiany?", &font_medium, 590, ALLEGRO_ALIGN_CENTRE, 310, 870},
    {"Zapisać zmiany przed wyjściem?", &font_medium, 590, ALLEGRO_ALIGN_CENTRE, 310, 870},
    {"T – tak, usuń     N – nie", &font_small, 590, ALLEGRO_ALIGN_CENTRE, 310, 870},
    {"T – tak     N – nie, wyjdź bez nich     Esc – wróć", &font_small, 590, ALLEGRO_ALIGN_CENTRE, 310, 870},
    {"T – tak     N – nie     Esc – wróć", &font_small, 590, ALLEGRO_ALIGN_CENTRE, 310, 870},
    {"Twoje zestawy poziomów", &font_medium, 590, ALLEGRO_ALIGN_CENTRE, 180, 1000},
    {"Poziomy gry", &font_medium, 210, ALLEGRO_ALIGN_LEFT, 206, 860},
    {"+ nowy, pusty zestaw", &font_medium, 210, ALLEGRO_ALIGN_LEFT, 206, 860},
    {"+ nowy zestaw: kopia poziomów gry", &font_medium, 210, ALLEGRO_ALIGN_LEFT, 206, 860},
    {"Nie masz jeszcze własnych zestawów poziomów.", &font_small, 206, ALLEGRO_ALIGN_LEFT, 206, 1000},
    {"Nazwa nowego, pustego zestawu:", &font_medium, 590, ALLEGRO_ALIGN_CENTRE, 250, 930},
    {"Nazwa zestawu z poziomami gry:", &font_medium, 590, ALLEGRO_ALIGN_CENTRE, 250, 930},
    {"Nazwa kopii zestawu z wiersza poleceń:", &font_medium, 590, ALLEGRO_ALIGN_CENTRE, 250, 930},
    {"Nazwa zestawu nie może być dłuższa.", &font_small, 590, ALLEGRO_ALIGN_CENTRE, 250, 930},
    {"Enter – utwórz     Esc – wróć", &font_small, 590, ALLEGRO_ALIGN_CENTRE, 250, 930},
    {"Znaki, których nazwa pliku nie zniesie, zamieniono na '-'.", &font_small, 590, ALLEGRO_ALIGN_CENTRE, 250,
     930},
    {"Nazwa musi mieć choć jedną literę lub cyfrę.", &font_small, 590, ALLEGRO_ALIGN_CENTRE, 250, 930},
    {"Zestaw o tej nazwie już jest.", &font_small, 590, ALLEGRO_ALIGN_CENTRE, 250, 930},
    {"Ten plik nie jest zestawem poziomów:", &font_medium, 590, ALLEGRO_ALIGN_CENTRE, 250, 930},
    {"Nic w nim nie zmieniono. Enter – dalej", &font_small, 590, ALLEGRO_ALIGN_CENTRE, 250, 930},
};

TEST(TranslationFit, TheEnglishCatalogIsAmongThoseMeasured)
{
    const std::vector<std::string> languages = translated_languages();
    ASSERT_NE(std::find(languages.begin(), languages.end(), "en"), languages.end());
    const SpokenLanguage english("en");
    EXPECT_STREQ(translate("Czas Gry"), "Game Time");
}

TEST(TranslationFit, EveryFixedTextStaysInsideItsRoom)
{
    std::vector<std::string> languages = translated_languages();
    languages.push_back(UNTRANSLATED);
    for (const std::string& language : languages) {
        const SpokenLanguage spoken(language);
        for (const Placed& placed : PLACED_TEXTS) {
            const std::string text = translate(placed.text);
            SCOPED_TRACE(language + ": " + text);
            const Ink ink = ink_of(*placed.font, text, placed.x, placed.align);
            EXPECT_GE(ink.left, placed.room_left);
            EXPECT_LE(ink.right, placed.room_right);
        }
    }
}

// A key's name is drawn from the left of the line and what it does ends at
// its right; at least a blank lies between them.
struct KeyLines {
    std::vector<std::pair<const char*, const char*>> rows;
    int key_x;
    int action_x;
};

const KeyLines KEY_TABLES[] = {
    {{{"Strzałki:", "ruch"}, {"Enter:", "nowa gra"}, {"Space:", "pauza"}, {"Esc:", "opuść grę"}}, 30, 160},
    {{{"Strzałki:", "ruch"},
      {"Enter:", "graj dalej"},
      {"Space:", "pauza"},
      {"R:", "powtórka"},
      {"Esc:", "opuść grę"}},
     18,
     150},
    // The level editor's panel and the list of sets' (16 to 154).
    {{{"Spacja:", "maluj"},
      {"1-4:", "rodzaj"},
      {"PgDn:", "następny"},
      {"PgUp:", "poprzedni"},
      {"Ctrl+Z:", "cofnij"},
      {"T:", "test"},
      {"Ctrl+S:", "zapisz"},
      {"F1:", "klawisze"},
      {"Esc:", "wyjdź"},
      {"Strzałki:", "wybór"},
      {"Enter:", "otwórz"},
      {"F2:", "graj nim"},
      {"K:", "zachowaj"}},
     16,
     154},
};

// The editor's help over the board: each key in the left column, up to the
// right one's start, and what it does from there to the board's edge.
const std::pair<const char*, const char*> HELP_LINES[] = {
    {"Strzałki, mysz", "kursor"},
    {"Spacja, Enter, lewy", "maluj wybranym rodzajem (trzymane: linia)"},
    {"Delete, prawy", "wyczyść pole (trzymane: linia)"},
    {"1 2 3 4, Tab", "puste, ściana, przedmiot, jedzenie"},
    {"Ctrl+Z, Ctrl+Y", "cofnij, ponów"},
    {"PgUp, PgDn", "poprzedni, następny poziom"},
    {"Ctrl+N", "nowy pusty poziom za tym"},
    {"Ctrl+D", "kopia tego poziomu za nim"},
    {"Ctrl+PgUp, Ctrl+PgDn", "przesuń poziom wcześniej, później"},
    {"Ctrl+Delete", "usuń poziom"},
    {"T", "zagraj w ten poziom (nic się nie zapisze)"},
    {"P", "sprawdź poziom planerem tras"},
    {"Ctrl+S", "zapisz zestaw"},
    {"Esc", "wyjdź z edytora"},
    {"Pad", "krzyżak: kursor, A: maluj, B: wyczyść, Y: rodzaj"},
};
constexpr int HELP_KEY_X = 200;
constexpr int HELP_ACTION_X = 460;
constexpr int BOARD_RIGHT_MARGIN = 1000;

// The formats of the editor and the title with the widest values they can
// show: 552 levels, a snake board of 356 pieces, the longest countdown
// (90 + 5 x 552 seconds) and a planner's clock, and a set's name.
struct PlacedFormat {
    const char* format;
    std::string widest;
    ALLEGRO_FONT** font;
    int x;
    int align;
    int room_left;
    int room_right;
};

std::string filled_in(const char* format, const std::string& value)
{
    char text[256];
    std::snprintf(text, sizeof text, format, value.c_str());
    return text;
}

std::string filled_in(const char* format, int a, int b = 0)
{
    char text[256];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

TEST(TranslationFit, AKeyAndWhatItDoesKeepABlankBetweenThem)
{
    const int blank = al_get_text_width(font_small, " ");
    ASSERT_GT(blank, 0);
    for (const std::string& language : translated_languages()) {
        const SpokenLanguage spoken(language);
        for (const KeyLines& table : KEY_TABLES)
            for (const auto& [key, action] : table.rows) {
                const std::string key_text = translate(key);
                const std::string action_text = translate(action);
                SCOPED_TRACE(language + ": " + key_text + " " + action_text);
                const Ink key_ink = ink_of(font_small, key_text, table.key_x, ALLEGRO_ALIGN_LEFT);
                const Ink action_ink = ink_of(font_small, action_text, table.action_x, ALLEGRO_ALIGN_RIGHT);
                EXPECT_LE(key_ink.right + blank, action_ink.left);
            }
    }
}

// The caption between the labyrinth's lives and its items, at every level
// a count of three digits shows, stays over the side column.
TEST(TranslationFit, TheLevelCaptionStaysOverTheSideColumnAtEveryLevel)
{
    for (const std::string& language : translated_languages()) {
        const SpokenLanguage spoken(language);
        const char* format = translate("Poziom %d");
        for (int level = 1; level <= 999; ++level) {
            const Ink ink = ink_of(font_medium, with_number(format, level), 88, ALLEGRO_ALIGN_CENTRE);
            ASSERT_GE(ink.left, 10) << language << ": " << with_number(format, level);
            ASSERT_LE(ink.right, 166) << language << ": " << with_number(format, level);
        }
    }
}

// The number of levels is drawn centred at x 58 into the blanks of the
// second closing line, two clear columns at least on either side, as the
// Polish keeps. The gap is made for two digits, in Polish as in English:
// the game has 20 levels, and a hundred would overrun both.
TEST(TranslationFit, TheNumberOfLevelsFitsTheGapLeftForIt)
{
    constexpr int LINE_X = 18;
    constexpr int COUNT_X = 58;
    constexpr int CLEAR_COLUMNS = 2;
    std::vector<std::string> languages = translated_languages();
    languages.push_back(UNTRANSLATED);
    for (const std::string& language : languages) {
        const SpokenLanguage spoken(language);
        const std::string line = translate("jest     poziomów");
        SCOPED_TRACE(line);
        const std::size_t gap = line.find("  ");
        ASSERT_NE(gap, std::string::npos) << "no gap of blanks for the number";
        const std::size_t after = line.find_first_not_of(' ', gap);
        ASSERT_NE(after, std::string::npos);
        const Ink before_gap = ink_of(font_small, line.substr(0, gap), LINE_X, ALLEGRO_ALIGN_LEFT);
        const int rest_x = LINE_X + al_get_text_width(font_small, line.substr(0, after).c_str());
        const Ink after_gap = ink_of(font_small, line.substr(after), rest_x, ALLEGRO_ALIGN_LEFT);
        for (int count = 1; count <= 99; ++count) {
            const Ink number = ink_of(font_small, std::to_string(count), COUNT_X, ALLEGRO_ALIGN_CENTRE);
            ASSERT_LE(before_gap.right + CLEAR_COLUMNS, number.left) << count;
            ASSERT_LE(number.right + CLEAR_COLUMNS, after_gap.left) << count;
        }
    }
}

TEST(TranslationFit, TheEditorsHelpKeepsItsTwoColumnsApartAndOnTheBoard)
{
    std::vector<std::string> languages = translated_languages();
    languages.push_back(UNTRANSLATED);
    const int blank = al_get_text_width(font_small, " ");
    for (const std::string& language : languages) {
        const SpokenLanguage spoken(language);
        for (const auto& [key, action] : HELP_LINES) {
            SCOPED_TRACE(language + ": " + translate(key) + " | " + translate(action));
            EXPECT_LE(ink_of(font_small, translate(key), HELP_KEY_X, ALLEGRO_ALIGN_LEFT).right + blank, HELP_ACTION_X);
            EXPECT_LE(ink_of(font_small, translate(action), HELP_ACTION_X, ALLEGRO_ALIGN_LEFT).right, BOARD_RIGHT_MARGIN);
        }
    }
}

// The options whose words are widest in Polish and in English.
const ClassicOptions WIDEST_OPTIONS = {5, EDGES_OPEN, 5};

std::string victory_score(const char* format, int lives, const char* time)
{
    char text[256];
    std::snprintf(text, sizeof text, format, lives, time);
    return text;
}

TEST(TranslationFit, TheEditorsAndTheTitlesFormatsFitAtTheirWidestValues)
{
    std::vector<std::string> languages = translated_languages();
    languages.push_back(UNTRANSLATED);
    for (const std::string& language : languages) {
        const SpokenLanguage spoken(language);
        const std::vector<std::pair<std::string, Placed>> lines = {
            {filled_in(translate("Poziom %d/%d"), 552, 552), {"", &font_small, 85, ALLEGRO_ALIGN_CENTRE, 14, 156}},
            {filled_in(translate("Do zebrania: %d"), 356), {"", &font_small, 85, ALLEGRO_ALIGN_CENTRE, 14, 156}},
            {filled_in(translate("Odcięte: %d"), 356), {"", &font_small, 85, ALLEGRO_ALIGN_CENTRE, 14, 156}},
            {filled_in(translate("Limit: %s"), "47:30"), {"", &font_small, 85, ALLEGRO_ALIGN_CENTRE, 14, 156}},
            {filled_in(translate("Planer: %s"), "48:48"), {"", &font_small, 85, ALLEGRO_ALIGN_CENTRE, 14, 156}},
            {filled_in(translate("Usunąć poziom %d?"), 552), {"", &font_medium, 590, ALLEGRO_ALIGN_CENTRE, 310, 870}},
            {filled_in(translate("poziomy: %d"), 552), {"", &font_small, 976, ALLEGRO_ALIGN_RIGHT, 860, 980}},
            // The list's rows and the word under them are cut to their
            // room, but not with a name of a usual length.
            {filled_in(translate("%s (z wiersza poleceń)"), "Zamki Ani"),
             {"", &font_medium, 210, ALLEGRO_ALIGN_LEFT, 206, 830}},
            {filled_in(translate("Kopia zachowana wśród twoich zestawów: %s"), "Zamki Ani"),
             {"", &font_small, 210, ALLEGRO_ALIGN_LEFT, 206, 976}},
            {filled_in(translate("Nie zapisano %s: folder tylko do odczytu?"), "media/levels/Zamki Ani.txt"),
             {"", &font_small, 210, ALLEGRO_ALIGN_LEFT, 206, 976}},
            {filled_in(translate("F2 gra poziomy zestawu „%s”"), "Zamki Ani"),
             {"", &font_small, 510, ALLEGRO_ALIGN_CENTRE, SCREEN_MARGIN, 1020 - SCREEN_MARGIN}},
            {filled_in(translate("Nie da się wczytać zestawu „%s”: F2 gra poziomy gry"), "Zamki Ani"),
             {"", &font_small, 510, ALLEGRO_ALIGN_CENTRE, SCREEN_MARGIN, 1020 - SCREEN_MARGIN}},
            {filled_in(translate("F1 gra: %s"), classic_options_text(WIDEST_OPTIONS)),
             {"", &font_small, 510, ALLEGRO_ALIGN_CENTRE, SCREEN_MARGIN, 1020 - SCREEN_MARGIN}},
            {players_text(2), {"", &font_medium, 560, ALLEGRO_ALIGN_LEFT, SETTINGS_VALUES_START, SETTINGS_VALUES_END}},
            {computers_text(3),
             {"", &font_medium, 560, ALLEGRO_ALIGN_LEFT, SETTINGS_VALUES_START, SETTINGS_VALUES_END}},
            {filled_in(translate("tempo ×%d"), 5),
             {"", &font_medium, 560, ALLEGRO_ALIGN_LEFT, SETTINGS_VALUES_START, SETTINGS_VALUES_END}},
            {filled_in(translate("jedzenie: %d"), 5),
             {"", &font_medium, 560, ALLEGRO_ALIGN_LEFT, SETTINGS_VALUES_START, SETTINGS_VALUES_END}},
            // A category's name on the records screen, before its first record.
            {classic_options_text(WIDEST_OPTIONS), {"", &font_small, 50, ALLEGRO_ALIGN_LEFT, 48, 405}},
            // Under the grown victory banner (350 to 830): the most lives a
            // game can end with and the longest countdown's time.
            {victory_score(translate("Życia: %d · zapas czasu %s"), 7, "47:30"),
             {"", &font_medium, 590, ALLEGRO_ALIGN_CENTRE, 350, 830}},
            {filled_in(translate("Nie zapisano %s: folder tylko do odczytu? Zmiany są w edytorze."),
                       "media/levels/Zamki Ani.txt"),
             {"", &font_small, 590, ALLEGRO_ALIGN_CENTRE, 180, 1000}},
        };
        // Who plays beside the options on the title, at every skill.
        std::vector<std::pair<std::string, Placed>> all_lines = lines;
        for (int skill = SKILL_EASY; skill < SKILL_COUNT; ++skill)
            for (const LineUp& line_up : {LineUp{2, 2, skill}, LineUp{1, 3, skill}})
                all_lines.push_back(
                    {filled_in(translate("F1 gra: %s"),
                               line_up_text(line_up) + ", " + classic_options_text(WIDEST_OPTIONS)),
                     {"", &font_small, 510, ALLEGRO_ALIGN_CENTRE, SCREEN_MARGIN, 1020 - SCREEN_MARGIN}});
        for (const auto& [text, placed] : all_lines) {
            SCOPED_TRACE(language + ": " + text);
            const Ink ink = ink_of(*placed.font, text, placed.x, placed.align);
            EXPECT_GE(ink.left, placed.room_left);
            EXPECT_LE(ink.right, placed.room_right);
        }
    }
}

// A game of several snakes: the round's number in the panel of the length
// counter, each snake's name and counts right of its head (ending at 50) up to the
// frame, and the round's banner inside its frame (350 to 830, its line
// 4 pixels in), at the widest values: the longest snake, a thousand rounds,
// the computer's third snake.
TEST(TranslationFit, TheScoreboardAndTheRoundsBannerFitAtTheirWidestValues)
{
    std::vector<std::string> languages = translated_languages();
    languages.push_back(UNTRANSLATED);
    for (const std::string& language : languages) {
        const SpokenLanguage spoken(language);
        const std::string computer = filled_in(translate("Komputer %d"), 3);
        const std::vector<std::pair<std::string, Placed>> lines = {
            {filled_in(translate("Runda %d"), 999), {"", &font_medium, 96, ALLEGRO_ALIGN_CENTRE, 24, 166}},
            {filled_in(translate("Gracz %d"), 2), {"", &font_small, 56, ALLEGRO_ALIGN_LEFT, 52, 166}},
            {computer, {"", &font_small, 56, ALLEGRO_ALIGN_LEFT, 52, 166}},
            {filled_in(translate("długość: %d"), 356), {"", &font_small, 56, ALLEGRO_ALIGN_LEFT, 52, 166}},
            {filled_in(translate("wygrane: %d"), 999), {"", &font_small, 56, ALLEGRO_ALIGN_LEFT, 52, 166}},
            {filled_in(translate("Rundę wygrywa: %s"), computer),
             {"", &font_large, 590, ALLEGRO_ALIGN_CENTRE, 354, 826}},
            {translate("Remis"), {"", &font_large, 590, ALLEGRO_ALIGN_CENTRE, 354, 826}},
            {translate("Enter: następna runda"), {"", &font_small, 590, ALLEGRO_ALIGN_CENTRE, 354, 826}},
        };
        for (const auto& [text, placed] : lines) {
            SCOPED_TRACE(language + ": " + text);
            const Ink ink = ink_of(*placed.font, text, placed.x, placed.align);
            EXPECT_GE(ink.left, placed.room_left);
            EXPECT_LE(ink.right, placed.room_right);
        }
    }
}

// The line is put together from formats, each translated on its own.
TEST(TranslationFit, TheRecordsLineReadsInEnglish)
{
    const SpokenLanguage english("en");
    EXPECT_EQ(records_credit_line(records_of(23, 135, 7, 65)),
              "Records: snake 23, time 02:15 · LABYRINTH: level 7, won with 01:05 to spare");
    EXPECT_EQ(records_credit_line(records_of(-1, 6000, -1, -1)), "Records: time 99:59+");
    EXPECT_EQ(records_credit_line(records_of(-1, -1, 7, -1)), "Records: LABYRINTH: level 7");
    EXPECT_EQ(records_credit_line(records_of(-1, -1, -1, -1)), "Collect everything before the time runs out.");
}

// A record on the records screen and the date after it stay in their
// column at the largest values the screen shows: the first record's up to
// the second's column (660), the second's up to the screen's edge less a
// margin.
TEST(TranslationFit, TheRecordsScreensColumnsHoldTheirWidestRecords)
{
    std::vector<std::string> languages = translated_languages();
    languages.push_back(UNTRANSLATED);
    const int date_width = al_get_text_width(font_small, "2026-12-16");
    for (const std::string& language : languages) {
        const SpokenLanguage spoken(language);
        const std::pair<std::string, int> cells[] = {
            {classic_record_text(RECORD_SNAKE_LENGTH, 1000), 420},
            {classic_record_text(RECORD_CLASSIC_SECONDS, 6000), 660},
            {labyrinth_record_text(RECORD_LEVEL, 1000), 420},
            {labyrinth_record_text(RECORD_WON_SECONDS_LEFT, 6000), 660},
        };
        for (const auto& [cell, x] : cells) {
            SCOPED_TRACE(language + ": " + cell);
            const int end = x + al_get_text_width(font_small, cell.c_str()) + 10 + date_width;
            EXPECT_LE(end, x == 420 ? 660 - 10 : 1020 - 20);
        }
    }
}

// Every mix of records there and missing, at the widest digits and the
// largest values a file can hold, as the Polish line is measured.
TEST(TranslationFit, TheRecordsLineFitsTheScreenWithAMargin)
{
    for (const std::string& language : translated_languages()) {
        const SpokenLanguage spoken(language);
        int widest = 0;
        std::string widest_line;
        for (int present = 0; present < 16; ++present)
            for (int value : {0, 888, 999, 1000, 5999, 6000, INT_MAX}) {
                const auto has = [&](int kind) { return (present >> kind) & 1 ? value : -1; };
                const std::string line =
                    records_credit_line(records_of(has(0), has(1), std::max(has(2), 1), has(3)));
                const int width = al_get_text_width(font_small, line.c_str());
                if (width > widest) {
                    widest = width;
                    widest_line = line;
                }
            }
        EXPECT_LE(widest, 1020 - 2 * SCREEN_MARGIN) << language << ": " << widest_line;
    }
}

// The note of a key refused, naming each action that may have it, across
// the screen with a margin.
TEST(TranslationFit, TheNoteOfAKeyTakenFitsWithEveryAction)
{
    std::vector<std::string> languages = translated_languages();
    languages.push_back(UNTRANSLATED);
    for (const std::string& language : languages) {
        const SpokenLanguage spoken(language);
        for (int action = 0; action < ACTION_COUNT; ++action) {
            const std::string note = key_taken_note(action);
            SCOPED_TRACE(language + ": " + note);
            const Ink ink = ink_of(font_small, note, 510, ALLEGRO_ALIGN_CENTRE);
            EXPECT_GE(ink.left, SCREEN_MARGIN);
            EXPECT_LE(ink.right, 1020 - SCREEN_MARGIN);
        }
    }
}

// A set's count of levels ends the panel's sentence over two lines, inside
// the panel at every count a set can have, in every form.
TEST(TranslationFit, ASetsCountOfLevelsStaysInsideThePanel)
{
    constexpr CountedText SET_LEVELS = counted("jest %d\npoziom.", "są %d\npoziomy.", "jest %d\npoziomów.");
    std::vector<std::string> languages = translated_languages();
    languages.push_back(UNTRANSLATED);
    for (const std::string& language : languages) {
        const SpokenLanguage spoken(language);
        for (int count = 1; count <= MOST_LEVELS; ++count) {
            const std::string text = filled_in(translate_count(SET_LEVELS, static_cast<unsigned long>(count)), count);
            const std::size_t line_break = text.find('\n');
            ASSERT_NE(line_break, std::string::npos) << language << ": " << text;
            for (const std::string& line : {text.substr(0, line_break), text.substr(line_break + 1)}) {
                const Ink ink = ink_of(font_small, line, 18, ALLEGRO_ALIGN_LEFT);
                ASSERT_LE(ink.right, 156) << language << ": " << line;
            }
        }
    }
}

TEST(TranslationFit, TheLoudestVolumeFitsItsColumn)
{
    std::vector<std::string> languages = translated_languages();
    languages.push_back(UNTRANSLATED);
    for (const std::string& language : languages) {
        const SpokenLanguage spoken(language);
        const Ink ink = ink_of(font_medium, with_number(translate("%d %%"), 100), 560, ALLEGRO_ALIGN_LEFT);
        EXPECT_LE(ink.right, SETTINGS_VALUES_END) << language;
    }
}

// The problems of a file that is no set, said on the console and drawn in
// the refusal over the list of sets, where every line is cut to the box
// (with "…" at its end) whatever its language: they need no room measured.
const char* const CUT_TO_THEIR_BOX[] = {
    "board column %d, row %d",
    "%s is not a code: two spaces and one digit",
    "code %d is not one a level may hold (0 empty, 1 item, 2 food, 3 wall)",
    "row %d has %d characters, not %d",
    "no empty separator line after the 17 rows; this line is taken as the next level's first row",
    "an empty line where a level should begin",
    "only %d rows before an empty line; a level has 17",
    "the file ends after %d of the level's 17 rows",
    "no level in the file",
    "%d levels; the file can hold at most %d",
    "level %d, byte %lld",
    "byte %lld",
    "cannot be read (no such file, or not a regular one)",
    "larger than %d bytes, which no level file is (%d levels at most); nothing checked",
    "%lld more problems not listed",
    "the file's name leaves nothing to name the set's saved game after",
};

// The measured texts are every text of the template that the window draws
// with the font: a new one is measured here too. (The sprite sheet's words
// are fitted by the media generator, which shrinks them to their plate;
// start-up's messages and the lost display's go to the console.)
TEST(TranslationFit, EveryTextTheWindowDrawsIsMeasured)
{
    std::set<std::string> measured = {"Poziom %d",    "Rekordy: %s",       "LABIRYNT: %s",
                                      "wąż %s",       "czas %s",           "poziom %s",
                                      "wygrana z zapasem %s", "%d %%",
                                      "Poziom %d/%d", "Do zebrania: %d",   "Odcięte: %d",
                                      "Limit: %s",    "Planer: %s",        "Usunąć poziom %d?",
                                      "poziomy: %d",  "F2 gra poziomy zestawu „%s”",
                                      "Nie da się wczytać zestawu „%s”: F2 gra poziomy gry",
                                      "jest %d\\npoziom.", "Ten klawisz należy już do czynności „%s”",
                                      "w górę", "w dół", "w lewo", "w prawo",
                                      "F1 gra: %s",   "tempo ×%d",         "jedzenie: %d",
                                      "%d gracz",     "%d komputer",
                                      "Życia: %d · zapas czasu %s",
                                      "Nie zapisano %s: folder tylko do odczytu? Zmiany są w edytorze.",
                                      "%s (z wiersza poleceń)", "Kopia zachowana wśród twoich zestawów: %s",
                                      "Nie zapisano %s: folder tylko do odczytu?",
                                      "Runda %d", "Gracz %d", "Komputer %d", "długość: %d", "wygrane: %d",
                                      "Rundę wygrywa: %s", "Remis", "Enter: następna runda"};
    for (const auto& [key, action] : HELP_LINES) {
        measured.insert(key);
        measured.insert(action);
    }
    for (const Placed& placed : PLACED_TEXTS)
        measured.insert(placed.text);
    measured.insert(std::begin(CUT_TO_THEIR_BOX), std::end(CUT_TO_THEIR_BOX));
    for (const KeyLines& table : KEY_TABLES)
        for (const auto& [key, action] : table.rows) {
            measured.insert(key);
            measured.insert(action);
        }
    std::ifstream pot(std::string(GLIDORA_SOURCE_DIR) + "/po/glidora.pot");
    ASSERT_TRUE(pot) << "po/glidora.pot";
    std::string line;
    bool drawn_by_the_game = false;
    int texts = 0;
    while (std::getline(pot, line)) {
        if (line.rfind("#: ", 0) == 0)
            drawn_by_the_game = line.rfind("#: src/", 0) == 0 && line.find("src/app/startup.cpp") == std::string::npos &&
                                line.find("src/host/display_connection") == std::string::npos;
        else if (line.rfind("msgid \"", 0) == 0 && drawn_by_the_game) {
            std::string text = line.substr(7, line.size() - 8);
            // A long text continues on the lines after an empty first one.
            const bool continued = text.empty();
            while (continued && pot.peek() == '"' && std::getline(pot, line))
                text += line.substr(1, line.size() - 2);
            EXPECT_TRUE(measured.count(text)) << "\"" << text << "\" is drawn but not measured";
            ++texts;
        }
    }
    EXPECT_EQ(texts, static_cast<int>(measured.size())) << "a measured text is in the template no more";
}

}  // namespace
