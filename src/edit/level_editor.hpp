#pragma once

#include <string>

#include "edit/edited_set.hpp"
#include "edit/key_presses.hpp"
#include "edit/kept_proofs.hpp"
#include "host/host.hpp"
#include "play/level_proof.hpp"

// The editor of one level set: the board as the labyrinth shows it, a
// cursor moved by the arrows, the pad and the mouse, and a side panel with
// the kinds of cell, the proof of the level and the keys.

// What is asked of the player over the board, if anything.
enum EditorDialog : int {
    DIALOG_NONE = 0,
    DIALOG_HELP = 1,
    DIALOG_DELETE_LEVEL = 2,
    // Unsaved changes and Esc: save, leave without, or stay.
    DIALOG_LEAVE = 3,
    // The window is closing: save or not, then the game ends; or Esc, and
    // the window stays open.
    DIALOG_CLOSE = 4,
};

// The kinds of cell the editor paints, in the order of their keys 1 to 4.
constexpr int EDITOR_KINDS[] = {CELL_EMPTY, CELL_WALL, CELL_ITEM, CELL_FOOD};
constexpr int EDITOR_KIND_COUNT = 4;

struct LevelEditor {
    EditedSet set;
    int cursor_col = START_COL;
    int cursor_row = START_ROW;
    int kind = 1;  // index into EDITOR_KINDS
    // The proof of the level shown, for the level as it was when it was
    // looked at; the planner's part only once asked for.
    LevelProof proof;
    LevelGrid proof_of{};
    int proof_level = -1;
    // The planner's words kept beside the set, from before and from now.
    KeptProofs kept_proofs;
    // Asked for by their keys, done once the picture saying so is shown.
    bool planning = false;
    bool test_play_asked = false;
    // A word on the last action, shown under the board until the next one.
    std::string message;
    bool message_is_problem = false;
    EditorDialog dialog = DIALOG_NONE;
    KeyPresses keys;
    // The mouse's cell at the last poll it was over the board (-1 when not),
    // and the button that paints a stroke, if one is held.
    int pointer_col = -1;
    int pointer_row = -1;
    int stroke_code = -1;
    // The mouse at the poll before, to tell a click from a button held; and
    // a button still held from a click that answered a question, which
    // paints nothing until it is let go.
    PointerState pointer_before;
    bool buttons_held_over = false;
};

// How the editor was left.
enum EditorExit : int {
    EDITOR_BACK = 0,          // Esc: back to where it was opened from
    EDITOR_GAME_ENDS = 1,     // the window closed, or the session ends
};

// Edits `set` until the player leaves it.
EditorExit run_level_editor(EditedSet set);

// The editor on `set` as it opens: the proofs kept beside a set opened from
// its file read, the first level looked at.
void open_in_editor(LevelEditor& editor, EditedSet set);

// One pass of the editor: the keys and the mouse as just polled, acted on.
// True when the picture changed. Sets `exit` and returns true once the
// editor is left.
bool handle_editor_input(LevelEditor& editor, bool& left, EditorExit& exit);

// The proof of the level shown, brought up to date with the level as it is
// (the planner's word on it too, where one is kept for its cells).
void look_at_current_level(LevelEditor& editor);
// The planner asked for its word on the level shown; it is kept.
void plan_current_level(LevelEditor& editor);

// Saves the set; the message says how it went.
bool save_edited_set(LevelEditor& editor);

// The changes a session ending leaves unsaved, kept as a set of their own
// among the player's sets, named for the set with "-niezapisany" after it.
std::string unsaved_set_name(const std::string& name);
bool keep_unsaved_changes(const EditedSet& set);
