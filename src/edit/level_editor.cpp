#include "edit/level_editor.hpp"

#include <cstdlib>
#include <utility>

#include "edit/editor_drawing.hpp"
#include "edit/editor_screen.hpp"
#include "edit/test_play.hpp"
#include "host/frame_pacing.hpp"
#include "host/host.hpp"
#include "host/picture_presenter.hpp"
#include "host/session_signals.hpp"
#include "host/translation.hpp"
#include "host/window_events.hpp"
#include "view/player_wait.hpp"
#include "world/geometry.hpp"
#include "world/level_set.hpp"

namespace {

// The editor waits for the planner, and the window with it: on a board
// crowded with food it would take minutes.
constexpr double PLANNER_SECONDS = 5.0;

void say(LevelEditor& editor, const std::string& message, bool problem = false)
{
    editor.message = message;
    editor.message_is_problem = problem;
}

const LevelGrid& current_grid(const LevelEditor& editor)
{
    return editor.set.levels[static_cast<std::size_t>(editor.set.current)];
}

bool paint(LevelEditor& editor, int col, int row, int code)
{
    if (paint_cell(editor.set, col, row, code))
        return true;
    say(editor, translate("Tu zaczyna wąż: to pole zostaje puste."), true);
    return false;
}

// Every cell of a line from one cell to another, both ends included, each
// beside the one before it: a quick drag leaves no gap, not even the corner
// to corner gap a snake could slip through.
template <typename Visit>
void for_cells_on_line(int from_col, int from_row, int to_col, int to_row, Visit visit)
{
    const int across = std::abs(to_col - from_col);
    const int down = std::abs(to_row - from_row);
    const int step_col = from_col < to_col ? 1 : -1;
    const int step_row = from_row < to_row ? 1 : -1;
    int col = from_col;
    int row = from_row;
    visit(col, row);
    // Whichever way the line crosses the next cell edge first, by the
    // middles of the steps taken so far.
    for (int cols = 0, rows = 0; cols < across || rows < down;) {
        if ((1 + 2 * cols) * down < (1 + 2 * rows) * across) {
            col += step_col;
            ++cols;
        } else {
            row += step_row;
            ++rows;
        }
        visit(col, row);
    }
}

// The keys that paint at the cursor, and those that empty it; held while
// the cursor moves, they paint its way.
bool painting_key_held(const KeyPresses& keys)
{
    return held(keys, ALLEGRO_KEY_SPACE) || held(keys, ALLEGRO_KEY_ENTER);
}

bool emptying_key_held(const KeyPresses& keys)
{
    return (held(keys, ALLEGRO_KEY_DELETE) && !ctrl_held(keys)) || held(keys, ALLEGRO_KEY_BACKSPACE) ||
           held(keys, ALLEGRO_KEY_F2);
}

bool painting_key_pressed(const KeyPresses& keys)
{
    return pressed(keys, ALLEGRO_KEY_SPACE) || pressed(keys, ALLEGRO_KEY_ENTER);
}

bool emptying_key_pressed(const KeyPresses& keys)
{
    return (pressed(keys, ALLEGRO_KEY_DELETE) && !ctrl_held(keys)) || pressed(keys, ALLEGRO_KEY_BACKSPACE) ||
           pressed(keys, ALLEGRO_KEY_F2);
}

bool yes_pressed(const KeyPresses& keys) { return pressed(keys, ALLEGRO_KEY_T) || pressed(keys, ALLEGRO_KEY_Y); }

bool no_pressed(const KeyPresses& keys) { return pressed(keys, ALLEGRO_KEY_N); }

// A change of level, or of what the level holds, ends the word on the last
// action and brings the proof up to date.
void level_changed(LevelEditor& editor)
{
    editor.message.clear();
    look_at_current_level(editor);
}

// A button that went down at this poll.
bool clicked(const LevelEditor& editor)
{
    const PointerState pointer = host_pointer();
    return (pointer.left && !editor.pointer_before.left) || (pointer.right && !editor.pointer_before.right);
}

bool handle_dialog(LevelEditor& editor, bool& left, EditorExit& exit)
{
    const KeyPresses& keys = editor.keys;
    switch (editor.dialog) {
    case DIALOG_HELP:
        if (!any_pressed(keys) && !clicked(editor))
            return false;
        editor.dialog = DIALOG_NONE;
        return true;
    case DIALOG_DELETE_LEVEL:
        if (yes_pressed(keys)) {
            editor.dialog = DIALOG_NONE;
            delete_level(editor.set);
            level_changed(editor);
            return true;
        }
        if (no_pressed(keys) || pressed(keys, ALLEGRO_KEY_ESCAPE)) {
            editor.dialog = DIALOG_NONE;
            return true;
        }
        return false;
    case DIALOG_LEAVE:
    case DIALOG_CLOSE: {
        const EditorExit leaving = editor.dialog == DIALOG_CLOSE ? EDITOR_GAME_ENDS : EDITOR_BACK;
        if (yes_pressed(keys)) {
            if (save_edited_set(editor)) {
                left = true;
                exit = leaving;
            } else if (editor.dialog == DIALOG_LEAVE) {
                editor.dialog = DIALOG_NONE;
            }
            return true;
        }
        if (no_pressed(keys)) {
            left = true;
            exit = leaving;
            return true;
        }
        // Esc stays in the editor; a window that was closing stays open.
        if (pressed(keys, ALLEGRO_KEY_ESCAPE)) {
            if (editor.dialog == DIALOG_CLOSE)
                withdraw_close_request();
            editor.dialog = DIALOG_NONE;
            return true;
        }
        return false;
    }
    case DIALOG_NONE:
        break;
    }
    return false;
}

bool choose_kind(LevelEditor& editor, int kind)
{
    if (kind < 0 || kind == editor.kind)
        return false;
    end_stroke(editor.set);
    editor.kind = kind;
    return true;
}

bool handle_kind_keys(LevelEditor& editor)
{
    const KeyPresses& keys = editor.keys;
    constexpr int KIND_KEYS[EDITOR_KIND_COUNT][2] = {
        {ALLEGRO_KEY_1, ALLEGRO_KEY_PAD_1},
        {ALLEGRO_KEY_2, ALLEGRO_KEY_PAD_2},
        {ALLEGRO_KEY_3, ALLEGRO_KEY_PAD_3},
        {ALLEGRO_KEY_4, ALLEGRO_KEY_PAD_4},
    };
    for (int kind = 0; kind < EDITOR_KIND_COUNT; ++kind)
        if (pressed(keys, KIND_KEYS[kind][0]) || pressed(keys, KIND_KEYS[kind][1]))
            return choose_kind(editor, kind);
    // Tab and the pad's north button (R) go round the kinds.
    if (pressed(keys, ALLEGRO_KEY_TAB) || pressed(keys, ALLEGRO_KEY_R)) {
        const int step = shift_held(keys) ? EDITOR_KIND_COUNT - 1 : 1;
        return choose_kind(editor, (editor.kind + step) % EDITOR_KIND_COUNT);
    }
    return false;
}

bool handle_set_keys(LevelEditor& editor, bool& left, EditorExit& exit)
{
    const KeyPresses& keys = editor.keys;
    EditedSet& set = editor.set;
    if (pressed(keys, ALLEGRO_KEY_ESCAPE)) {
        end_stroke(set);
        if (has_unsaved_changes(set)) {
            editor.dialog = DIALOG_LEAVE;
            return true;
        }
        left = true;
        exit = EDITOR_BACK;
        return true;
    }
    if (!ctrl_held(keys)) {
        const int by = pressed(keys, ALLEGRO_KEY_PGDN) - pressed(keys, ALLEGRO_KEY_PGUP);
        const int to = set.current + by;
        if (by == 0 || to < 0 || to >= static_cast<int>(set.levels.size()))
            return false;
        end_stroke(set);
        set.current = to;
        level_changed(editor);
        return true;
    }
    bool done = false;
    if (pressed(keys, ALLEGRO_KEY_S)) {
        save_edited_set(editor);
        return true;
    } else if (pressed(keys, ALLEGRO_KEY_Z)) {
        done = shift_held(keys) ? redo(set) : undo(set);
    } else if (pressed(keys, ALLEGRO_KEY_Y)) {
        done = redo(set);
    } else if (pressed(keys, ALLEGRO_KEY_N)) {
        done = insert_empty_level(set);
    } else if (pressed(keys, ALLEGRO_KEY_D)) {
        done = copy_level(set);
    } else if (pressed(keys, ALLEGRO_KEY_PGUP) || pressed(keys, ALLEGRO_KEY_PGDN)) {
        done = move_level(set, pressed(keys, ALLEGRO_KEY_PGDN) ? 1 : -1);
    } else if (pressed(keys, ALLEGRO_KEY_DELETE)) {
        end_stroke(set);
        if (set.levels.size() > 1) {
            editor.dialog = DIALOG_DELETE_LEVEL;
            return true;
        }
        say(editor, translate("Zestaw ma zawsze co najmniej jeden poziom."), true);
        return true;
    } else {
        return false;
    }
    if (done)
        level_changed(editor);
    else if (pressed(keys, ALLEGRO_KEY_N) || pressed(keys, ALLEGRO_KEY_D))
        say(editor, translate("Zestaw jest pełny: więcej poziomów plik nie policzy."), true);
    return true;
}

// The cursor by the arrows (the pad's d-pad and stick among them); with a
// painting key held it paints its way.
bool handle_cursor_keys(LevelEditor& editor)
{
    const KeyPresses& keys = editor.keys;
    const int d_col = pressed(keys, ALLEGRO_KEY_RIGHT) - pressed(keys, ALLEGRO_KEY_LEFT);
    const int d_row = pressed(keys, ALLEGRO_KEY_DOWN) - pressed(keys, ALLEGRO_KEY_UP);
    bool changed = false;
    if (d_col != 0 || d_row != 0) {
        const int col = editor.cursor_col + d_col;
        const int row = editor.cursor_row + d_row;
        if (on_board(col, row)) {
            editor.cursor_col = col;
            editor.cursor_row = row;
            changed = true;
        }
    }
    const bool paint_here = painting_key_pressed(keys) || (changed && painting_key_held(keys));
    const bool empty_here = emptying_key_pressed(keys) || (changed && emptying_key_held(keys));
    if (paint_here || empty_here) {
        const int code = paint_here ? EDITOR_KINDS[editor.kind] : CELL_EMPTY;
        if (editor.stroke_code != code)
            end_stroke(editor.set);
        editor.stroke_code = code;
        paint(editor, editor.cursor_col, editor.cursor_row, code);
        look_at_current_level(editor);
        changed = true;
    }
    return changed;
}

// The mouse: over the board the cursor follows it; the left button paints
// the chosen kind, the right one empties, a drag paints every cell on its
// way; a click on a kind's icon chooses it.
bool handle_pointer(LevelEditor& editor)
{
    PointerState pointer = host_pointer();
    // A button held down from before (the click that closed the help) paints
    // nothing until it is let go.
    if ((pointer.left && !editor.pointer_before.left && !editor.set.stroking) ||
        (pointer.right && !editor.pointer_before.right && !editor.set.stroking))
        editor.buttons_held_over = false;
    if (editor.buttons_held_over)
        pointer.left = pointer.right = false;
    bool changed = false;
    int col = 0, row = 0;
    if (!board_cell_at(pointer.x, pointer.y, col, row)) {
        editor.pointer_col = editor.pointer_row = -1;
        if (pointer.left)
            changed = choose_kind(editor, kind_at(pointer.x, pointer.y));
        return changed;
    }
    const bool moved = col != editor.pointer_col || row != editor.pointer_row;
    const int from_col = editor.pointer_col < 0 ? col : editor.pointer_col;
    const int from_row = editor.pointer_row < 0 ? row : editor.pointer_row;
    editor.pointer_col = col;
    editor.pointer_row = row;
    if (moved && (col != editor.cursor_col || row != editor.cursor_row)) {
        editor.cursor_col = col;
        editor.cursor_row = row;
        changed = true;
    }
    if (!pointer.left && !pointer.right)
        return changed;
    const int code = pointer.left ? EDITOR_KINDS[editor.kind] : CELL_EMPTY;
    if (editor.stroke_code != code)
        end_stroke(editor.set);
    editor.stroke_code = code;
    const bool stroke_begins = !editor.set.stroking;
    if (!moved && !stroke_begins)
        return changed;
    int start_col = from_col;
    int start_row = from_row;
    // A stroke begins where its button went down, though the poll finds the
    // mouse further on.
    if (stroke_begins && !board_cell_at(pointer.pressed_x, pointer.pressed_y, start_col, start_row)) {
        start_col = col;
        start_row = row;
    }
    for_cells_on_line(start_col, start_row, col, row, [&](int c, int r) { paint(editor, c, r, code); });
    look_at_current_level(editor);
    return true;
}

// A stroke lasts while a button or a painting key is held.
void end_stroke_when_let_go(LevelEditor& editor)
{
    const PointerState pointer = host_pointer();
    if (pointer.left || pointer.right || painting_key_held(editor.keys) || emptying_key_held(editor.keys))
        return;
    end_stroke(editor.set);
    editor.stroke_code = -1;
}

}  // namespace

void look_at_current_level(LevelEditor& editor)
{
    const LevelGrid& grid = current_grid(editor);
    if (editor.proof_level == editor.set.current && editor.proof_of == grid)
        return;
    editor.proof = look_at_level(grid, editor.set.current + 1);
    take_kept_proof(editor.kept_proofs, grid, editor.proof);
    editor.proof_of = grid;
    editor.proof_level = editor.set.current;
}

void plan_current_level(LevelEditor& editor)
{
    plan_level(editor.proof, current_grid(editor), PLANNER_SECONDS);
    keep_proof(editor.kept_proofs, current_grid(editor), editor.proof, editor.set);
}

// A session ending leaves no time to ask: the changes go into a set of
// their own beside the player's sets, never over the set as it was saved.
// Its name is the set's with a mark, the set's cut shorter where both
// would not fit a name.
constexpr const char* UNSAVED_MARK = "-niezapisany";

std::string unsaved_set_name(const std::string& name)
{
    std::string base = name;
    while (!base.empty() && letters_in(base) + letters_in(UNSAVED_MARK) > SET_NAME_MAX_LETTERS)
        drop_last_letter(base);
    return mended_set_name(base + UNSAVED_MARK);
}

bool keep_unsaved_changes(const EditedSet& set)
{
    make_level_sets_dir();
    return write_level_set(level_set_path(unsaved_set_name(set.name)), set.levels);
}

bool save_edited_set(LevelEditor& editor)
{
    end_stroke(editor.set);
    make_level_sets_dir();
    if (write_level_set(editor.set.path, editor.set.levels)) {
        mark_saved(editor.set);
        keep_proofs_of_saved_set(editor.kept_proofs, editor.set);
        say(editor, translate("Zapisano."));
        return true;
    }
    // TRANSLATORS: a set that could not be written, %s its file's path.
    say(editor,
        formatted(translatable("Nie zapisano %s: folder tylko do odczytu? Zmiany są w edytorze."),
                  editor.set.path.c_str()),
        true);
    return false;
}

static bool handle_poll(LevelEditor& editor, bool& left, EditorExit& exit)
{
    if (session_ending()) {
        end_stroke(editor.set);
        if (has_unsaved_changes(editor.set))
            keep_unsaved_changes(editor.set);
        left = true;
        exit = EDITOR_GAME_ENDS;
        return true;
    }
    if (window_close_requested() && editor.dialog != DIALOG_CLOSE) {
        end_stroke(editor.set);
        if (!has_unsaved_changes(editor.set)) {
            left = true;
            exit = EDITOR_GAME_ENDS;
            return true;
        }
        editor.dialog = DIALOG_CLOSE;
        return true;
    }
    if (editor.dialog != DIALOG_NONE) {
        const bool answered = handle_dialog(editor, left, exit);
        editor.buttons_held_over = editor.dialog == DIALOG_NONE;
        return answered;
    }
    const KeyPresses& keys = editor.keys;
    // The word on the last action lasts until the next one.
    if (any_pressed(keys) || clicked(editor))
        editor.message.clear();
    if (pressed(keys, ALLEGRO_KEY_F1)) {
        editor.dialog = DIALOG_HELP;
        return true;
    }
    if (!ctrl_held(keys) && (pressed(keys, ALLEGRO_KEY_T) || pressed(keys, ALLEGRO_KEY_P))) {
        end_stroke(editor.set);
        editor.test_play_asked = pressed(keys, ALLEGRO_KEY_T);
        editor.planning = pressed(keys, ALLEGRO_KEY_P);
        return true;
    }
    bool changed = handle_set_keys(editor, left, exit);
    if (left)
        return true;
    changed = handle_kind_keys(editor) || changed;
    changed = handle_cursor_keys(editor) || changed;
    changed = handle_pointer(editor) || changed;
    end_stroke_when_let_go(editor);
    return changed;
}

bool handle_editor_input(LevelEditor& editor, bool& left, EditorExit& exit)
{
    read_presses(editor.keys);
    const bool changed = handle_poll(editor, left, exit);
    editor.pointer_before = host_pointer();
    return changed;
}

// Keys and buttons down as the editor begins, or comes back from a test
// play, were pressed for what came before: they count once let go.
static void take_input_as_it_is(LevelEditor& editor)
{
    forget_presses(editor.keys);
    editor.pointer_before = host_pointer();
    editor.buttons_held_over = editor.pointer_before.left || editor.pointer_before.right;
}

static void show_editor(const LevelEditor& editor)
{
    start_new_picture(draw_this_step(true));
    draw_editor(editor);
    show_frame();
}

static void wait_for_input(LevelEditor& editor, bool& left, EditorExit& exit)
{
    PlayerWait wait;
    wait.look = [&] { return handle_editor_input(editor, left, exit) ? WAIT_ENDS : WAIT_GOES_ON; };
    wait.ends_with_session = false;
    wait_for_player(wait);
}

void open_in_editor(LevelEditor& editor, EditedSet set)
{
    editor.set = std::move(set);
    // Opened from its file, a set has nothing to save yet.
    editor.kept_proofs = kept_proofs_of(editor.set, !has_unsaved_changes(editor.set));
    look_at_current_level(editor);
}

EditorExit run_level_editor(EditedSet set)
{
    LevelEditor editor;
    open_in_editor(editor, std::move(set));
    select_variant(LABYRINTH_GEOMETRY);
    compose_editor_screen();
    take_input_as_it_is(editor);
    EditorExit exit = EDITOR_BACK;
    for (bool left = false; !left;) {
        show_editor(editor);
        if (editor.planning) {
            plan_current_level(editor);
            editor.planning = false;
        } else if (editor.test_play_asked) {
            editor.test_play_asked = false;
            play_level_test(editor.set);
            compose_editor_screen();
            take_input_as_it_is(editor);
        } else {
            wait_for_input(editor, left, exit);
        }
    }
    return exit;
}
