#include "edit/set_list.hpp"

#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "edit/editor_drawing.hpp"
#include "edit/key_presses.hpp"
#include "host/frame_pacing.hpp"
#include "host/host.hpp"
#include "host/picture_presenter.hpp"
#include "host/session_signals.hpp"
#include "host/translation.hpp"
#include "host/window_events.hpp"
#include "view/assets.hpp"
#include "view/player_wait.hpp"
#include "view/background.hpp"
#include "world/command_line_set.hpp"
#include "world/geometry.hpp"
#include "world/level_file.hpp"
#include "world/level_set.hpp"
#include "world/settings.hpp"

namespace {

// The refusal screen is reached from both others: by opening a listed set that cannot be read, and
// by copying the game's levels when their file cannot be read. Leaving it goes back to
// LIST_CHOOSING in either case.
enum ListScreen : int {
    LIST_CHOOSING = 0,
    LIST_NAMING = 1,     // a new set's name is being typed
    LIST_REFUSED = 2,    // a file that is no set: the check's words
};

enum NewSet : int {
    NEW_EMPTY = 0,
    NEW_FROM_GAME = 1,
    // A copy of the command line's set, opened in the editor, or kept at
    // once among the player's sets.
    NEW_FROM_COMMAND_LINE = 2,
    KEEP_COMMAND_LINE_SET = 3,
};

// The rows: the game's own levels, the command line's set (if any), the
// player's sets, the two new ones.
constexpr int GAME_LEVELS_ROW = 0;

struct SetList {
    std::vector<std::string> names;
    std::vector<int> level_counts;
    int game_level_count = 0;
    const CommandLineSet* command_line = nullptr;
    // The set F2 plays; empty for the game's own levels. The command line's
    // set, while it is played, goes before the settings' choice.
    std::string f2_set;
    int selected = 0;
    ListScreen screen = LIST_CHOOSING;
    NewSet new_set = NEW_EMPTY;
    std::string typed;
    std::string word;  // why the typed name is not taken, if it is not
    // A word on the last action in the list, under its rows.
    std::string news;
    bool news_is_problem = false;
    std::vector<std::string> refusal;
    KeyPresses keys;
    PointerState pointer_before;
};

// The keys' panel, a line longer with a set of the command line to keep.
constexpr Panel KEYS_PANEL = {166, 102};
constexpr Panel KEYS_PANEL_WITH_COPY = {166, 124};

constexpr int KEYS_Y = 176;
constexpr int KEYS_PITCH = 22;
constexpr int LIST_KEY_X = 16;
// 154 - 16 is the 138 pixels promised to translators at LIST_KEYS; moving either edge changes that
// width.
constexpr int LIST_ACTION_X = 154;

constexpr int TITLE_Y = 24;
constexpr int ROWS_TOP = 76;
constexpr int ROW_PITCH = 36;
constexpr int ROWS_SHOWN = 16;
constexpr int ROW_LEFT = 206;
constexpr int ROW_RIGHT = 980;
constexpr int ROW_TEXT_INDENT = 4;
// A name leaves room for its count of levels.
constexpr int ROW_NAME_WIDTH = 620;
// Between the board's edge and the selection's frame, clear of both.
constexpr int F2_MARK_X = 186;
constexpr int SELECTION_MARGIN = 6;
// Under the last row shown.
constexpr int NEWS_Y = ROWS_TOP + ROWS_SHOWN * ROW_PITCH + 4;

// Counts the rows after the sets; row_text and the choice of new_set tell just two apart, so a
// third needs changes there too.
constexpr int NEW_CHOICES = 2;

constexpr KeyHelp LIST_KEYS[] = {
    // TRANSLATORS: the keys of the list of level sets, a key and what it
    // does on a line of 138 pixels.
    {translatable("Strzałki:"), translatable("wybór")},
    {translatable("Enter:"), translatable("otwórz")},
    {translatable("F2:"), translatable("graj nim")},
    {translatable("Esc:"), translatable("wyjdź")},
    // TRANSLATORS: shown only with a set named on the command line: K keeps
    // a copy of it among the player's own sets.
    {translatable("K:"), translatable("zachowaj")},
};
constexpr int LIST_KEYS_ALWAYS = 4;

int set_count(const SetList& list) { return static_cast<int>(list.names.size()); }
int command_line_row(const SetList& list) { return list.command_line ? 1 : -1; }
int first_set_row(const SetList& list) { return list.command_line ? 2 : 1; }
int choices(const SetList& list) { return first_set_row(list) + set_count(list) + NEW_CHOICES; }
bool a_set_row(const SetList& list, int row)
{
    return row >= first_set_row(list) && row < first_set_row(list) + set_count(list);
}
bool a_levels_row(const SetList& list, int row)
{
    return row == GAME_LEVELS_ROW || row == command_line_row(list) || a_set_row(list, row);
}
int new_empty_row(const SetList& list) { return first_set_row(list) + set_count(list); }
const std::string& set_of_row(const SetList& list, int row)
{
    return list.names[static_cast<std::size_t>(row - first_set_row(list))];
}

// The player's sets as they are now, `selected` selected if it is one of
// them, else the command line's set, else the first.
void read_sets(SetList& list, const std::string& selected)
{
    list.names = level_set_names();
    list.level_counts.clear();
    for (const std::string& name : list.names)
        list.level_counts.push_back(set_level_count(level_set_path(name)));
    list.game_level_count = count_levels_in(LEVEL_FILE);
    list.command_line = command_line_set();
    list.f2_set = settings.level_set;
    const auto found = std::find(list.names.begin(), list.names.end(), selected);
    if (found != list.names.end())
        list.selected = first_set_row(list) + static_cast<int>(found - list.names.begin());
    else
        list.selected = list.command_line ? command_line_row(list) : first_set_row(list);
}

std::string row_text(const SetList& list, int row)
{
    if (a_set_row(list, row))
        return set_of_row(list, row);
    // TRANSLATORS: the set named on the command line (glidora --levels
    // FILE) in the list of level sets, %s its name.
    if (row == command_line_row(list))
        return formatted(translatable("%s (z wiersza poleceń)"), list.command_line->name.c_str());
    // TRANSLATORS: the rows of the list of level sets: the game's own levels
    // first, the two new sets last.
    if (row == GAME_LEVELS_ROW)
        return translate("Poziomy gry");
    return row == new_empty_row(list) ? translate("+ nowy, pusty zestaw")
                                      : translate("+ nowy zestaw: kopia poziomów gry");
}

int level_count_of_row(const SetList& list, int row)
{
    if (row == GAME_LEVELS_ROW)
        return list.game_level_count;
    if (row == command_line_row(list))
        return static_cast<int>(list.command_line->levels.size());
    return list.level_counts[static_cast<std::size_t>(row - first_set_row(list))];
}

bool chosen_for_f2(const SetList& list, int row)
{
    if (list.command_line && list.command_line->played)
        return row == command_line_row(list);
    return row == GAME_LEVELS_ROW ? list.f2_set.empty() : a_set_row(list, row) && set_of_row(list, row) == list.f2_set;
}

// Keeps the selected row near the middle, stopping at both ends. With 30 choices, row 20 selected
// gives 12, showing rows 12 to 27; row 29 gives 21, held to 14 so that the last page stays full.
// The inner max matters for short lists: std::clamp needs its upper bound not to be below the
// lower one.
int first_row_shown(const SetList& list)
{
    return std::clamp(list.selected - ROWS_SHOWN / 2, 0, std::max(0, choices(list) - ROWS_SHOWN));
}

int row_top(const SetList& list, int choice) { return ROWS_TOP + ROW_PITCH * (choice - first_row_shown(list)); }

void draw_rows(const SetList& list)
{
    const int first = first_row_shown(list);
    const int last = std::min(choices(list), first + ROWS_SHOWN);
    for (int row = first; row < last; ++row) {
        const int y = row_top(list, row);
        const bool levels = a_levels_row(list, row);
        draw_text(font_medium, levels ? LIGHT : KEYS_YELLOW, ROW_LEFT + ROW_TEXT_INDENT, y, ALLEGRO_ALIGN_LEFT,
                  fitted_text(row_text(list, row), ROW_NAME_WIDTH, font_medium));
        // TRANSLATORS: how many levels a set holds, right of its name.
        if (levels)
            draw_text(font_small, TEXT_GREY, ROW_RIGHT - ROW_TEXT_INDENT, y + 5, ALLEGRO_ALIGN_RIGHT,
                      formatted(translatable("poziomy: %d"), level_count_of_row(list, row)));
        // The levels F2 plays, marked with its key in the margin.
        if (chosen_for_f2(list, row))
            draw_text(font_small, KEYS_YELLOW, F2_MARK_X, y + 5, ALLEGRO_ALIGN_CENTRE, "F2");
        if (row == list.selected)
            al_draw_rounded_rectangle(ROW_LEFT - SELECTION_MARGIN, y - 3, ROW_RIGHT, y + ROW_PITCH - 5, 8, 8,
                                      colour_of(KEYS_YELLOW), 2.0f);
    }
    if (!list.news.empty())
        draw_text(font_small, list.news_is_problem ? PROBLEM_LIGHT : LIGHT, ROW_LEFT + ROW_TEXT_INDENT, NEWS_Y,
                  ALLEGRO_ALIGN_LEFT, fitted_text(list.news, ROW_RIGHT - ROW_LEFT - 2 * ROW_TEXT_INDENT));
    if (list.names.empty())
        draw_text(font_small, TEXT_GREY, ROW_LEFT, row_top(list, choices(list)) + ROW_PITCH / 2, ALLEGRO_ALIGN_LEFT,
                  translate("Nie masz jeszcze własnych zestawów poziomów."));
}

constexpr int BOX_LEFT = 240;
constexpr int BOX_RIGHT = 940;
constexpr int BOX_TOP = 220;
constexpr int BOX_BOTTOM = 460;

constexpr int FIELD_LEFT = BOX_LEFT + 40;
constexpr int FIELD_RIGHT = BOX_RIGHT - 40;
constexpr int FIELD_TEXT_INDENT = 10;

const char* naming_prompt(NewSet new_set)
{
    switch (new_set) {
    case NEW_EMPTY:
        return translate("Nazwa nowego, pustego zestawu:");
    case NEW_FROM_GAME:
        return translate("Nazwa zestawu z poziomami gry:");
    case NEW_FROM_COMMAND_LINE:
    case KEEP_COMMAND_LINE_SET:
        break;
    }
    return translate("Nazwa kopii zestawu z wiersza poleceń:");
}

// The name typed so far and the cursor after it; a name wider than the
// field shows its end, where the typing is.
std::string field_text(const std::string& typed)
{
    return fitted_end(typed + "_", FIELD_RIGHT - FIELD_LEFT - 2 * FIELD_TEXT_INDENT, font_medium);
}

void draw_naming(const SetList& list)
{
    const int centre = (BOX_LEFT + BOX_RIGHT) / 2;
    draw_framed_box(BOX_LEFT, BOX_TOP, BOX_RIGHT, BOX_BOTTOM);
    draw_text(font_medium, LIGHT, centre, BOX_TOP + 24, ALLEGRO_ALIGN_CENTRE, naming_prompt(list.new_set));
    al_draw_filled_rectangle(FIELD_LEFT, BOX_TOP + 80, FIELD_RIGHT, BOX_TOP + 122, al_map_rgb(0, 0, 0));
    draw_text(font_medium, KEYS_YELLOW, FIELD_LEFT + FIELD_TEXT_INDENT, BOX_TOP + 86, ALLEGRO_ALIGN_LEFT,
              field_text(list.typed));
    if (!list.word.empty())
        draw_text(font_small, PROBLEM_LIGHT, centre, BOX_TOP + 140, ALLEGRO_ALIGN_CENTRE, list.word);
    draw_text(font_small, TEXT_GREY, centre, BOX_BOTTOM - 40, ALLEGRO_ALIGN_CENTRE,
              translate("Enter – utwórz     Esc – wróć"));
}

constexpr std::size_t REFUSAL_LINES_SHOWN = 10;
constexpr int REFUSAL_PITCH = 24;

// The box grows with the lines shown: three give a bottom of 120 + 110 + 72 = 302, and ten or more
// give 470. Problems past the tenth are left out.
void draw_refusal(const SetList& list)
{
    const int lines = static_cast<int>(std::min(list.refusal.size(), REFUSAL_LINES_SHOWN));
    const int top = 120;
    const int bottom = top + 110 + lines * REFUSAL_PITCH;
    const int centre = (BOX_LEFT + BOX_RIGHT) / 2;
    draw_framed_box(BOX_LEFT, top, BOX_RIGHT, bottom);
    draw_text(font_medium, LIGHT, centre, top + 20, ALLEGRO_ALIGN_CENTRE,
              translate("Ten plik nie jest zestawem poziomów:"));
    for (int i = 0; i < lines; ++i)
        draw_text(font_small, PROBLEM_LIGHT, BOX_LEFT + 20, top + 64 + REFUSAL_PITCH * i, ALLEGRO_ALIGN_LEFT,
                  fitted_text(list.refusal[static_cast<std::size_t>(i)], BOX_RIGHT - BOX_LEFT - 40));
    draw_text(font_small, TEXT_GREY, centre, bottom - 36, ALLEGRO_ALIGN_CENTRE,
              translate("Nic w nim nie zmieniono. Enter – dalej"));
}

void draw_list(const SetList& list)
{
    al_draw_bitmap(screen_background, 0, 0, 0);
    draw_board_veil();
    draw_text(font_medium, LIGHT, board_centre_x(), TITLE_Y, ALLEGRO_ALIGN_CENTRE, translate("Twoje zestawy poziomów"));
    // A box over the list hides its rows, rather than cut through them.
    if (list.screen == LIST_CHOOSING)
        draw_rows(list);
    draw_key_rows(LIST_KEYS, list.command_line ? static_cast<int>(std::size(LIST_KEYS)) : LIST_KEYS_ALWAYS, LIST_KEY_X,
                  LIST_ACTION_X, KEYS_Y, KEYS_PITCH);
    if (list.screen == LIST_NAMING)
        draw_naming(list);
    else if (list.screen == LIST_REFUSED)
        draw_refusal(list);
}

// The chosen set, read; false with the refusal on screen when it is no set.
bool open_chosen(SetList& list, SetListChoice& choice)
{
    const std::string& name = set_of_row(list, list.selected);
    const std::string path = level_set_path(name);
    std::vector<LevelGrid> levels;
    if (!read_level_set(path, levels, list.refusal, translate)) {
        list.screen = LIST_REFUSED;
        return false;
    }
    choice.chosen = true;
    choice.set = edited_set(name, path, std::move(levels), true);
    return true;
}

// Characters no file name can hold are mended as they are typed, so the
// player sees the name the file will have; the blanks and dots of its ends
// go when it is made.
void take_typing(SetList& list)
{
    const std::string typed = name_characters(host_typed_text());
    if (!typed.empty()) {
        if (typed != host_typed_text())
            list.word = translate("Znaki, których nazwa pliku nie zniesie, zamieniono na '-'.");
        list.typed += typed;
        if (letters_in(list.typed) > SET_NAME_MAX_LETTERS)
            // TRANSLATORS: a letter typed past the longest name a set may
            // have, which is not taken.
            list.word = translate("Nazwa zestawu nie może być dłuższa.");
        while (letters_in(list.typed) > SET_NAME_MAX_LETTERS)
            drop_last_letter(list.typed);
    }
    if (pressed(list.keys, ALLEGRO_KEY_BACKSPACE))
        drop_last_letter(list.typed);
}

bool a_set_of_the_player(const SetList& list, const std::string& name)
{
    return std::find(list.names.begin(), list.names.end(), name) != list.names.end();
}

void start_naming(SetList& list, NewSet new_set, const std::string& typed)
{
    list.new_set = new_set;
    list.typed = typed;
    list.word.clear();
    list.screen = LIST_NAMING;
}

// The word under the rows after K.
void tell_of_copy(SetList& list, const std::string& name, bool kept)
{
    list.news_is_problem = !kept;
    // TRANSLATORS: under the list of level sets, after K: the copy of the
    // command line's set kept, or not, %s its name or its file's path.
    list.news = kept ? formatted(translatable("Kopia zachowana wśród twoich zestawów: %s"), name.c_str())
                     : formatted(translatable("Nie zapisano %s: folder tylko do odczytu?"),
                                 level_set_path(name).c_str());
}

// The command line's set written among the player's, under `name`, and
// selected there.
void keep_command_line_set(SetList& list, const std::string& name)
{
    list.screen = LIST_CHOOSING;
    const bool kept = make_level_sets_dir() && write_level_set(level_set_path(name), list.command_line->levels);
    read_sets(list, name);
    tell_of_copy(list, name, kept);
}

// K: the command line's set kept under its own name, which is asked for
// only when one of the player's sets has it already (unless that one holds
// the very same levels: then it is the copy, kept before).
void ask_to_keep_command_line_set(SetList& list)
{
    const std::string& name = list.command_line->name;
    if (!a_set_of_the_player(list, name)) {
        keep_command_line_set(list, name);
        return;
    }
    std::vector<LevelGrid> levels;
    std::vector<std::string> problems;
    if (read_level_set(level_set_path(name), levels, problems) && levels == list.command_line->levels) {
        read_sets(list, name);
        tell_of_copy(list, name, true);
        return;
    }
    start_naming(list, KEEP_COMMAND_LINE_SET, name);
    list.word = translate("Zestaw o tej nazwie już jest.");
}

// A new set under the typed name, or a word on why not; the copy of the
// command line's set kept, or a new set chosen for the editor.
bool name_new_set(SetList& list, SetListChoice& choice)
{
    const std::string name = mended_set_name(list.typed);
    if (name.empty()) {
        list.word = translate("Nazwa musi mieć choć jedną literę lub cyfrę.");
        return false;
    }
    if (a_set_of_the_player(list, name)) {
        list.word = translate("Zestaw o tej nazwie już jest.");
        return false;
    }
    if (list.new_set == KEEP_COMMAND_LINE_SET) {
        keep_command_line_set(list, name);
        return false;
    }
    std::vector<LevelGrid> levels;
    if (list.new_set == NEW_FROM_COMMAND_LINE)
        levels = list.command_line->levels;
    if (list.new_set == NEW_FROM_GAME) {
        std::vector<std::string> problems;
        if (!read_level_set(LEVEL_FILE, levels, problems, translate)) {
            list.refusal = problems;
            list.screen = LIST_REFUSED;
            return false;
        }
    }
    choice.chosen = true;
    choice.set = edited_set(name, level_set_path(name), std::move(levels), false);
    return true;
}

// One poll acted on; true when the picture changed or the list is done.
bool handle_list_input(SetList& list, SetListChoice& choice, bool& done)
{
    read_presses(list.keys);
    const PointerState pointer = host_pointer();
    const bool clicked = pointer.left && !list.pointer_before.left;
    list.pointer_before = pointer;
    if (session_ending() || window_close_requested()) {
        choice.exit = EDITOR_GAME_ENDS;
        done = true;
        return true;
    }
    const KeyPresses& keys = list.keys;
    switch (list.screen) {
    case LIST_REFUSED:
        if (!pressed(keys, ALLEGRO_KEY_ENTER) && !pressed(keys, ALLEGRO_KEY_ESCAPE) && !clicked)
            return false;
        list.screen = LIST_CHOOSING;
        return true;
    case LIST_NAMING: {
        if (pressed(keys, ALLEGRO_KEY_ESCAPE)) {
            list.screen = LIST_CHOOSING;
            return true;
        }
        if (pressed(keys, ALLEGRO_KEY_ENTER)) {
            done = name_new_set(list, choice);
            return true;
        }
        const std::string before = list.typed;
        take_typing(list);
        return list.typed != before || !list.word.empty();
    }
    case LIST_CHOOSING:
        break;
    }
    if (pressed(keys, ALLEGRO_KEY_ESCAPE)) {
        done = true;
        return true;
    }
    int wanted = list.selected + pressed(keys, ALLEGRO_KEY_DOWN) - pressed(keys, ALLEGRO_KEY_UP);
    int clicked_row = -1;
    if (clicked && pointer.x >= ROW_LEFT && pointer.x < ROW_RIGHT && pointer.y >= ROWS_TOP) {
        const int row = first_row_shown(list) + (pointer.y - ROWS_TOP) / ROW_PITCH;
        if (row < choices(list) && row < first_row_shown(list) + ROWS_SHOWN)
            wanted = clicked_row = row;
    }
    wanted = std::clamp(wanted, 0, choices(list) - 1);
    const bool moved = wanted != list.selected;
    list.selected = wanted;
    const bool had_news = !list.news.empty();
    if (any_pressed(keys) || clicked)
        list.news.clear();
    if (pressed(keys, ALLEGRO_KEY_K) && list.command_line) {
        ask_to_keep_command_line_set(list);
        return true;
    }
    if (pressed(keys, ALLEGRO_KEY_F2) && a_levels_row(list, list.selected)) {
        // The command line's set is F2's until other levels are chosen, and
        // the settings' choice stands for the runs after this one.
        play_command_line_set(list.selected == command_line_row(list));
        if (list.selected != command_line_row(list)) {
            list.f2_set = list.selected == GAME_LEVELS_ROW ? "" : set_of_row(list, list.selected);
            settings.level_set = list.f2_set;
            keep_settings();
        }
        return true;
    }
    if (!pressed(keys, ALLEGRO_KEY_ENTER) && clicked_row < 0)
        return moved || (had_news && list.news.empty());
    if (a_set_row(list, list.selected)) {
        done = open_chosen(list, choice);
        return true;
    }
    // The game's own levels, and the command line's set, are edited in a
    // copy of them.
    if (list.selected == command_line_row(list))
        start_naming(list, NEW_FROM_COMMAND_LINE, list.command_line->name);
    else
        start_naming(list, list.selected == new_empty_row(list) ? NEW_EMPTY : NEW_FROM_GAME, "");
    return true;
}

void show_list(const SetList& list)
{
    start_new_picture(draw_this_step(true));
    draw_list(list);
    show_frame();
}

}  // namespace

SetListChoice run_set_list(const std::string& selected)
{
    SetList list;
    read_sets(list, selected);
    select_variant(LABYRINTH_GEOMETRY);
    const Panel keys_panel = list.command_line ? KEYS_PANEL_WITH_COPY : KEYS_PANEL;
    compose_board_screen(&keys_panel, 1);
    forget_presses(list.keys);
    list.pointer_before = host_pointer();
    SetListChoice choice;
    for (bool done = false; !done;) {
        show_list(list);
        PlayerWait wait;
        wait.look = [&] { return handle_list_input(list, choice, done) ? WAIT_ENDS : WAIT_GOES_ON; };
        wait.ends_with_session = false;
        wait_for_player(wait);
    }
    return choice;
}
