#pragma once

// The level set open in the editor, and every change made to it since it
// was opened, so each can be undone and done again. A change is a stroke of
// painted cells (one click, one drag, one key press or a line drawn with a
// key held), or a level made, copied, moved or deleted; undoing one brings
// the editor back to the level it was made on.

#include <string>
#include <vector>

#include "world/level_grid.hpp"

enum EditKind : int {
    EDIT_CELLS = 0,
    EDIT_INSERT_LEVEL = 1,
    EDIT_DELETE_LEVEL = 2,
    EDIT_MOVE_LEVEL = 3,
};

struct CellChange {
    int col;
    int row;
    int before;
    int after;
};

struct Edit {
    EditKind kind = EDIT_CELLS;
    // The level the change is made on (cells), the place a level goes to or
    // comes from (insert, delete), or the level moved (move).
    int level = 0;
    int moved_to = 0;
    std::vector<CellChange> cells;
    LevelGrid grid{};
};

struct EditedSet {
    std::string name;
    std::string path;
    std::vector<LevelGrid> levels;
    int current = 0;  // 0-based
    std::vector<Edit> done;
    std::vector<Edit> undone;
    // A stroke still being painted: its cells go into `stroke` and become
    // one change when it ends.
    bool stroking = false;
    Edit stroke;
    // How many changes were done when the set was last saved (or opened);
    // -1 once that point cannot be reached by undoing or redoing.
    long saved_at = 0;
};

// A set opened from its file (`saved`), or a new one that has no file yet:
// its levels as they are (an empty level when there are none), with nothing
// to undo.
EditedSet edited_set(const std::string& name, const std::string& path, std::vector<LevelGrid> levels, bool saved);

// Whether a cell may hold a code: the start cell holds nothing but empty.
bool cell_takes(int col, int row, int code);

// Paints one cell of the current level as part of the stroke, which begins
// if none has. False when the start cell refused the code.
bool paint_cell(EditedSet& set, int col, int row, int code);
// The stroke's cells become one change (none when nothing changed).
void end_stroke(EditedSet& set);

// The level operations; each is one change. False where the set does not
// allow it: a set holds 1 to MOST_LEVELS levels, and the first level moves
// no earlier, the last no later.
bool insert_empty_level(EditedSet& set);
bool copy_level(EditedSet& set);
bool move_level(EditedSet& set, int by);
bool delete_level(EditedSet& set);

// False when there is nothing to undo or redo.
bool undo(EditedSet& set);
bool redo(EditedSet& set);

bool has_unsaved_changes(const EditedSet& set);
void mark_saved(EditedSet& set);
