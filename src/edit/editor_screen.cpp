#include "edit/editor_screen.hpp"

#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>

#include <iterator>

#include "edit/editor_drawing.hpp"
#include "view/background.hpp"
#include "view/item_layer.hpp"
#include "world/play_state.hpp"
#include "view/sprites.hpp"
#include "world/board.hpp"
#include "world/clock_text.hpp"

namespace {

// The side column's middle and the width a line may take inside a panel's
// frame (14 to 156, as the play screen's texts keep).
constexpr int COLUMN_CENTRE_X = 85;
constexpr int COLUMN_TEXT_LEFT = 16;
constexpr int COLUMN_TEXT_RIGHT = 154;
constexpr int COLUMN_TEXT_WIDTH = 138;

constexpr Panel EDITOR_PANELS[] = {
    {166, 66},   // the set and the level
    {246, 96},   // the kinds of cell
    {356, 126},  // the proof
    {496, 192},  // the keys
};

constexpr int SET_NAME_Y = 172;
constexpr int LEVEL_LINE_Y = 200;

// The kinds' icons, a little smaller than a cell, four across.
constexpr int KIND_ICON_SIZE = 32;
constexpr int KIND_ICON_LEFT = 20;
constexpr int KIND_ICON_PITCH = 34;
constexpr int KIND_ICON_Y = 254;
constexpr int KIND_KEY_Y = 290;
constexpr int KIND_NAME_Y = 314;

const char* const KIND_NAMES[EDITOR_KIND_COUNT] = {
    // TRANSLATORS: the four kinds of cell the level editor paints, each
    // centred under its icon in a panel 138 pixels wide.
    translatable("puste"),
    translatable("ściana"),
    translatable("przedmiot"),
    translatable("jedzenie"),
};

constexpr int PROOF_TOP_Y = 362;
constexpr int PROOF_PITCH = 23;

// The panel's keys; F1 shows them all.
constexpr KeyHelp PANEL_KEYS[] = {
    // TRANSLATORS: a key's name and what it does share a line of the level
    // editor's panel, 138 pixels.
    {translatable("Spacja:"), translatable("maluj")},
    {translatable("1-4:"), translatable("rodzaj")},
    {translatable("PgDn:"), translatable("następny")},
    {translatable("PgUp:"), translatable("poprzedni")},
    {translatable("Ctrl+Z:"), translatable("cofnij")},
    {translatable("T:"), translatable("test")},
    {translatable("Ctrl+S:"), translatable("zapisz")},
    {translatable("F1:"), translatable("klawisze")},
    {translatable("Esc:"), translatable("wyjdź")},
};
constexpr int PANEL_KEYS_Y = 503;
constexpr int PANEL_KEYS_PITCH = 20;

// Everything there is to press, over the board.
constexpr KeyHelp ALL_KEYS[] = {
    // TRANSLATORS: the level editor's help over the board: a key in the left
    // column (at most 250 pixels), what it does in the right (at most 520).
    {translatable("Strzałki, mysz"), translatable("kursor")},
    {translatable("Spacja, Enter, lewy"), translatable("maluj wybranym rodzajem (trzymane: linia)")},
    {translatable("Delete, prawy"), translatable("wyczyść pole (trzymane: linia)")},
    {translatable("1 2 3 4, Tab"), translatable("puste, ściana, przedmiot, jedzenie")},
    {translatable("Ctrl+Z, Ctrl+Y"), translatable("cofnij, ponów")},
    {translatable("PgUp, PgDn"), translatable("poprzedni, następny poziom")},
    {translatable("Ctrl+N"), translatable("nowy pusty poziom za tym")},
    {translatable("Ctrl+D"), translatable("kopia tego poziomu za nim")},
    {translatable("Ctrl+PgUp, Ctrl+PgDn"), translatable("przesuń poziom wcześniej, później")},
    {translatable("Ctrl+Delete"), translatable("usuń poziom")},
    {translatable("T"), translatable("zagraj w ten poziom (nic się nie zapisze)")},
    {translatable("P"), translatable("sprawdź poziom planerem tras")},
    {translatable("Ctrl+S"), translatable("zapisz zestaw")},
    {translatable("Esc"), translatable("wyjdź z edytora")},
    {translatable("Pad"), translatable("krzyżak: kursor, A: maluj, B: wyczyść, Y: rodzaj")},
};
constexpr int HELP_KEY_X = 200;
constexpr int HELP_ACTION_X = 460;
constexpr int HELP_TOP_Y = 60;
constexpr int HELP_PITCH = 28;

// Under the board's last row, over the bottom wall a level usually has.
constexpr int MESSAGE_HEIGHT = 38;
constexpr int MESSAGE_TEXT_INDENT = 10;

constexpr int DIALOG_LEFT = 300;
constexpr int DIALOG_RIGHT = 880;
constexpr int DIALOG_TOP = 270;
constexpr int DIALOG_BOTTOM = 420;

constexpr float CURSOR_LINE = 3.0f;
constexpr float CUT_OFF_LINE = 3.0f;
constexpr float CUT_OFF_CORNER = 6.0f;
// The snake's head, half seen, shows where it will start.
constexpr unsigned char START_MARK_SHOWN = 140;

// A problem of one cell other than the start's: a piece no path reaches.
bool cut_off(const CellProblem& problem)
{
    return problem.col >= 0 && !(problem.col == START_COL && problem.row == START_ROW);
}

int cut_off_pieces(const LevelProof& proof)
{
    int pieces = 0;
    for (const CellProblem& problem : proof.problems)
        pieces += cut_off(problem);
    return pieces;
}

// Each piece the panel counts as cut off is ringed in its red, inside the
// cursor's frame so that both show on one cell.
void mark_cut_off_pieces(const LevelProof& proof)
{
    const float inset = CURSOR_LINE + CUT_OFF_LINE / 2 + 1;
    for (const CellProblem& problem : proof.problems)
        if (cut_off(problem))
            al_draw_rounded_rectangle(cell_left(problem.col) + inset, cell_top(problem.row) + inset,
                                      cell_left(problem.col + 1) - inset, cell_top(problem.row + 1) - inset,
                                      CUT_OFF_CORNER, CUT_OFF_CORNER, colour_of(PROBLEM_RED), CUT_OFF_LINE);
}

void draw_board(const LevelEditor& editor)
{
    const LevelGrid& grid = editor.set.levels[static_cast<std::size_t>(editor.set.current)];
    for (int row = 0; row < BOARD_ROWS; ++row)
        for (int col = 0; col < BOARD_COLS; ++col)
            Board[col][row] = grid[row][col];
    draw_walls(Board);
    draw_board_items(Board);
    if (Board[START_COL][START_ROW] == CELL_EMPTY)
        draw_sprite_tinted_scaled(sprite_rect(SPR_HEAD, HEADING_NONE),
                                  al_map_rgba(START_MARK_SHOWN, START_MARK_SHOWN, START_MARK_SHOWN, START_MARK_SHOWN),
                                  cell_left(START_COL), cell_top(START_ROW), cell_size, cell_size);
    mark_cut_off_pieces(editor.proof);
    const float inset = CURSOR_LINE / 2;
    al_draw_rectangle(cell_left(editor.cursor_col) + inset, cell_top(editor.cursor_row) + inset,
                      cell_left(editor.cursor_col + 1) - inset, cell_top(editor.cursor_row + 1) - inset,
                      colour_of(KEYS_YELLOW), CURSOR_LINE);
}

void draw_set_panel(const LevelEditor& editor)
{
    const std::string unsaved = has_unsaved_changes(editor.set) ? " *" : "";
    const int name_room = COLUMN_TEXT_WIDTH - al_get_text_width(font_small, unsaved.c_str());
    draw_text(font_small, KEYS_YELLOW, COLUMN_CENTRE_X, SET_NAME_Y, ALLEGRO_ALIGN_CENTRE,
              fitted_text(editor.set.name, name_room) + unsaved);
    // TRANSLATORS: the level shown and the number of levels in the set, in
    // the editor's panel: at most 138 pixels at "552/552".
    draw_text(font_small, LIGHT, COLUMN_CENTRE_X, LEVEL_LINE_Y, ALLEGRO_ALIGN_CENTRE,
              formatted(translatable("Poziom %d/%d"), editor.set.current + 1,
                        static_cast<int>(editor.set.levels.size())));
}

int kind_icon_x(int kind) { return KIND_ICON_LEFT + KIND_ICON_PITCH * kind; }

void draw_kind_icon(int kind)
{
    const int x = kind_icon_x(kind);
    if (EDITOR_KINDS[kind] == CELL_EMPTY) {
        // The floor itself: a piece of the board's backdrop.
        al_draw_scaled_bitmap(backdrop, 0, 0, KIND_ICON_SIZE, KIND_ICON_SIZE, x, KIND_ICON_Y, KIND_ICON_SIZE,
                              KIND_ICON_SIZE, 0);
        return;
    }
    const SpriteName picture = EDITOR_KINDS[kind] == CELL_WALL   ? SPR_WALL
                               : EDITOR_KINDS[kind] == CELL_ITEM ? SPR_ITEM
                                                                 : SPR_FOOD;
    draw_sprite_scaled(sprite_rect(picture), x, KIND_ICON_Y, KIND_ICON_SIZE, KIND_ICON_SIZE);
}

void draw_kinds_panel(const LevelEditor& editor)
{
    for (int kind = 0; kind < EDITOR_KIND_COUNT; ++kind) {
        draw_kind_icon(kind);
        const bool chosen = kind == editor.kind;
        const int centre = kind_icon_x(kind) + KIND_ICON_SIZE / 2;
        draw_text(font_small, chosen ? KEYS_YELLOW : TEXT_GREY, centre, KIND_KEY_Y, ALLEGRO_ALIGN_CENTRE,
                  std::to_string(kind + 1));
        if (chosen)
            al_draw_rectangle(kind_icon_x(kind) - 1.5f, KIND_ICON_Y - 1.5f, kind_icon_x(kind) + KIND_ICON_SIZE + 1.5f,
                              KIND_ICON_Y + KIND_ICON_SIZE + 1.5f, colour_of(KEYS_YELLOW), 2.0f);
    }
    draw_text(font_small, LIGHT, COLUMN_CENTRE_X, KIND_NAME_Y, ALLEGRO_ALIGN_CENTRE,
              translate(KIND_NAMES[editor.kind]));
}

void draw_proof_line(int line, Rgb colour, const std::string& text)
{
    draw_text(font_small, colour, COLUMN_CENTRE_X, PROOF_TOP_Y + PROOF_PITCH * line, ALLEGRO_ALIGN_CENTRE,
              fitted_text(text, COLUMN_TEXT_WIDTH));
}


void draw_proof_panel(const LevelEditor& editor)
{
    const LevelProof& proof = editor.proof;
    const int pieces = proof.items + proof.food;
    // TRANSLATORS: the lines of the editor's proof panel, each at most 138
    // pixels: the pieces to collect, those cut off, the countdown, the route
    // planner's word and the verdict.
    if (pieces == 0)
        draw_proof_line(0, PROBLEM_RED, translate("Nic do zebrania"));
    else
        draw_proof_line(0, LIGHT, formatted(translatable("Do zebrania: %d"), pieces));
    // TRANSLATORS: how many items and food no path from the start reaches.
    const int cut_off = cut_off_pieces(proof);
    draw_proof_line(1, cut_off > 0 ? PROBLEM_RED : LIGHT, formatted(translatable("Odcięte: %d"), cut_off));
    draw_proof_line(2, LIGHT, formatted(translatable("Limit: %s"), clock_text(proof.countdown_seconds).c_str()));
    if (editor.planning)
        draw_proof_line(3, KEYS_YELLOW, translate("Planer liczy..."));
    else if (!proof.planned)
        draw_proof_line(3, TEXT_GREY, translate("Planer: klawisz P"));
    else if (proof.route.empty() && proof.planner_gave_up)
        draw_proof_line(3, PROBLEM_RED, translate("Planer się poddał"));
    else if (proof.route.empty())
        draw_proof_line(3, PROBLEM_RED, translate("Nie ma trasy"));
    else
        draw_proof_line(3, proof.route_frames <= countdown_frames(proof) ? LIGHT : PROBLEM_RED,
                        formatted(translatable("Planer: %s"), clock_text(route_seconds(proof)).c_str()));
    // TRANSLATORS: the verdict on the level in the editor's panel: proven
    // clearable by the route planner within its countdown, or not, or not
    // looked at by the planner yet.
    if (level_proven(proof))
        draw_proof_line(4, GOOD_GREEN, translate("Udowodniony"));
    else if (proof.planned || !proof.problems.empty())
        draw_proof_line(4, PROBLEM_RED, translate("Bez dowodu"));
    else
        draw_proof_line(4, TEXT_GREY, translate("Niesprawdzony"));
}

void draw_keys_panel()
{
    draw_key_rows(PANEL_KEYS, static_cast<int>(std::size(PANEL_KEYS)), COLUMN_TEXT_LEFT, COLUMN_TEXT_RIGHT, PANEL_KEYS_Y,
                  PANEL_KEYS_PITCH);
}

void draw_message(const LevelEditor& editor)
{
    if (editor.message.empty())
        return;
    const int top = board_bottom() - MESSAGE_HEIGHT;
    draw_veil(board_left(), top, board_right(), board_bottom());
    draw_text(font_small, editor.message_is_problem ? PROBLEM_LIGHT : LIGHT, board_centre_x(),
              top + MESSAGE_TEXT_INDENT, ALLEGRO_ALIGN_CENTRE,
              fitted_text(editor.message, board_right() - board_left() - 2 * MESSAGE_TEXT_INDENT));
}

void draw_help()
{
    draw_board_veil();
    int y = HELP_TOP_Y;
    for (const KeyHelp& key : ALL_KEYS) {
        draw_text(font_small, KEYS_YELLOW, HELP_KEY_X, y, ALLEGRO_ALIGN_LEFT, translate(key.key));
        draw_text(font_small, LIGHT, HELP_ACTION_X, y, ALLEGRO_ALIGN_LEFT, translate(key.action));
        y += HELP_PITCH;
    }
    draw_text(font_small, TEXT_GREY, board_centre_x(), y + HELP_PITCH, ALLEGRO_ALIGN_CENTRE,
              translate("Dowolny klawisz: powrót do poziomu"));
}

void draw_dialog(const std::string& question, const std::string& answers)
{
    draw_board_veil();
    draw_framed_box(DIALOG_LEFT, DIALOG_TOP, DIALOG_RIGHT, DIALOG_BOTTOM);
    draw_text(font_medium, LIGHT, board_centre_x(), DIALOG_TOP + 35, ALLEGRO_ALIGN_CENTRE, question);
    draw_text(font_small, KEYS_YELLOW, board_centre_x(), DIALOG_TOP + 90, ALLEGRO_ALIGN_CENTRE, answers);
}

void draw_editor_dialog(const LevelEditor& editor)
{
    switch (editor.dialog) {
    case DIALOG_HELP:
        draw_help();
        break;
    case DIALOG_DELETE_LEVEL:
        // TRANSLATORS: the editor asks before a level is deleted; the
        // answers' keys follow the words (T for tak, N for nie).
        draw_dialog(formatted(translatable("Usunąć poziom %d?"), editor.set.current + 1),
                    translate("T – tak, usuń     N – nie"));
        break;
    case DIALOG_LEAVE:
        draw_dialog(translate("Zapisać zmiany?"), translate("T – tak     N – nie, wyjdź bez nich     Esc – wróć"));
        break;
    case DIALOG_CLOSE:
        draw_dialog(translate("Zapisać zmiany przed wyjściem?"), translate("T – tak     N – nie     Esc – wróć"));
        break;
    case DIALOG_NONE:
        break;
    }
}

}  // namespace

void compose_editor_screen() { compose_board_screen(EDITOR_PANELS, static_cast<int>(std::size(EDITOR_PANELS))); }

void draw_editor(const LevelEditor& editor)
{
    al_draw_bitmap(screen_background, 0, 0, 0);
    draw_board(editor);
    draw_set_panel(editor);
    draw_kinds_panel(editor);
    draw_proof_panel(editor);
    draw_keys_panel();
    draw_message(editor);
    draw_editor_dialog(editor);
}

bool board_cell_at(int x, int y, int& col, int& row)
{
    if (x < board_left() || x >= board_right() || y < board_top() || y >= board_bottom())
        return false;
    col = column_of_x(x);
    row = row_of_y(y);
    return true;
}

int kind_at(int x, int y)
{
    if (y < KIND_ICON_Y || y >= KIND_ICON_Y + KIND_ICON_SIZE)
        return -1;
    for (int kind = 0; kind < EDITOR_KIND_COUNT; ++kind)
        if (x >= kind_icon_x(kind) && x < kind_icon_x(kind) + KIND_ICON_SIZE)
            return kind;
    return -1;
}
