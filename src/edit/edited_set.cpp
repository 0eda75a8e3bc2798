/*
 * Edits a set of levels in memory with undo and redo. Every change is an Edit that apply() can run
 * both ways: a new one goes onto done, undo moves it to undone and redo moves it back. Painted
 * cells gather in an open stroke, which becomes a single step when it ends; the other operations
 * close it before they change the set, so the steps stay in order. The saved state is remembered
 * as the length of done at the save.
 */
#include "edit/edited_set.hpp"

#include <algorithm>
#include <utility>

#include "world/level_layout.hpp"

EditedSet edited_set(const std::string& name, const std::string& path, std::vector<LevelGrid> levels, bool saved)
{
    EditedSet set;
    // No history has length -1, so a set that was never saved counts as changed from the start.
    set.saved_at = saved ? 0 : -1;
    set.name = name;
    set.path = path;
    set.levels = std::move(levels);
    // There is at least one level from here on; delete_level keeps to the same rule.
    if (set.levels.empty())
        set.levels.push_back(empty_grid());
    return set;
}

// The start cell can only be emptied; every other cell takes any code.
bool cell_takes(int col, int row, int code) { return code == CELL_EMPTY || col != START_COL || row != START_ROW; }

// False means the cell refused the code; painting the code it already has is a success that
// records nothing.
bool paint_cell(EditedSet& set, int col, int row, int code)
{
    if (!cell_takes(col, row, code))
        return false;
    if (!set.stroking) {
        set.stroking = true;
        set.stroke = Edit{};
        set.stroke.kind = EDIT_CELLS;
        // The level is noted only when the stroke opens, so end the stroke before changing
        // set.current from outside.
        set.stroke.level = set.current;
    }
    int& cell = set.levels[static_cast<std::size_t>(set.current)][row][col];
    if (cell == code)
        return true;
    // A cell crossed twice in one stroke keeps the code it had before the
    // stroke, so undoing the stroke brings it back.
    bool seen = false;
    for (CellChange& change : set.stroke.cells)
        if (change.col == col && change.row == row) {
            change.after = code;
            seen = true;
        }
    if (!seen)
        set.stroke.cells.push_back({col, row, cell, code});
    // Written last: cell is a reference, and the record above needs the old code.
    cell = code;
    return true;
}

// Saved at length 5 and undone to 3, two new changes would reach 5 again and pass for the saved
// state; so the mark is dropped before the push.
static void forget_redo_and_push(EditedSet& set, Edit edit)
{
    // Undone past the save, then changed: the saved state is gone for good.
    if (set.saved_at > static_cast<long>(set.done.size()))
        set.saved_at = -1;
    set.undone.clear();
    set.done.push_back(std::move(edit));
}

void end_stroke(EditedSet& set)
{
    if (!set.stroking)
        return;
    set.stroking = false;
    bool changed = false;
    // A cell painted from 0 to 3 and back to 0 has equal codes. A stroke of nothing else adds no
    // step and leaves the redo steps alone.
    for (const CellChange& change : set.stroke.cells)
        changed = changed || change.before != change.after;
    if (changed)
        forget_redo_and_push(set, std::move(set.stroke));
    set.stroke = Edit{};
}

static std::size_t index_of(int level) { return static_cast<std::size_t>(level); }

// Applies a change forward (done) or backward (undone), and shows the level
// it concerns.
static void apply(EditedSet& set, const Edit& edit, bool forward)
{
    auto& levels = set.levels;
    switch (edit.kind) {
    case EDIT_CELLS:
        for (const CellChange& change : edit.cells)
            levels[index_of(edit.level)][change.row][change.col] = forward ? change.after : change.before;
        set.current = edit.level;
        break;
    case EDIT_INSERT_LEVEL:
    case EDIT_DELETE_LEVEL:
        // Inserting forward and deleting backward both put the grid in; the other two cases take
        // it out.
        if ((edit.kind == EDIT_INSERT_LEVEL) == forward) {
            levels.insert(levels.begin() + edit.level, edit.grid);
            set.current = edit.level;
        } else {
            levels.erase(levels.begin() + edit.level);
            // Taking out the last of three levels, index 2, shows index 1.
            set.current = std::min(edit.level, static_cast<int>(levels.size()) - 1);
        }
        break;
    case EDIT_MOVE_LEVEL:
        // A swap is its own inverse, so both directions run the same line and differ only in the
        // level shown.
        std::swap(levels[index_of(edit.level)], levels[index_of(edit.moved_to)]);
        set.current = forward ? edit.moved_to : edit.level;
        break;
    }
}

static void do_change(EditedSet& set, Edit edit)
{
    end_stroke(set);
    // Applied before the push, which moves the edit away.
    apply(set, edit, true);
    forget_redo_and_push(set, std::move(edit));
}

static bool room_for_a_level(const EditedSet& set) { return static_cast<int>(set.levels.size()) < MOST_LEVELS; }

bool insert_empty_level(EditedSet& set)
{
    if (!room_for_a_level(set))
        return false;
    Edit edit;
    edit.kind = EDIT_INSERT_LEVEL;
    // The new level goes right after the current one; after the last, the index equals the size
    // and the level is appended.
    edit.level = set.current + 1;
    edit.grid = empty_grid();
    do_change(set, std::move(edit));
    return true;
}

bool copy_level(EditedSet& set)
{
    if (!room_for_a_level(set))
        return false;
    end_stroke(set);
    Edit edit;
    edit.kind = EDIT_INSERT_LEVEL;
    edit.level = set.current + 1;
    // Painted cells are written at once, so the copy includes the latest stroke.
    edit.grid = set.levels[index_of(set.current)];
    do_change(set, std::move(edit));
    return true;
}

// Swaps the current level with the one that many places away; the levels between stay put. A
// target outside the set is refused.
bool move_level(EditedSet& set, int by)
{
    const int to = set.current + by;
    if (to < 0 || to >= static_cast<int>(set.levels.size()) || by == 0)
        return false;
    Edit edit;
    edit.kind = EDIT_MOVE_LEVEL;
    edit.level = set.current;
    edit.moved_to = to;
    do_change(set, std::move(edit));
    return true;
}

bool delete_level(EditedSet& set)
{
    if (set.levels.size() <= 1)
        return false;
    end_stroke(set);
    Edit edit;
    edit.kind = EDIT_DELETE_LEVEL;
    edit.level = set.current;
    // The grid is kept in the step so that undo can put the level back.
    edit.grid = set.levels[index_of(set.current)];
    do_change(set, std::move(edit));
    return true;
}

bool undo(EditedSet& set)
{
    // An open stroke becomes a step first, so it is the one taken back.
    end_stroke(set);
    if (set.done.empty())
        return false;
    Edit edit = std::move(set.done.back());
    set.done.pop_back();
    apply(set, edit, false);
    set.undone.push_back(std::move(edit));
    return true;
}

bool redo(EditedSet& set)
{
    // A stroke that changed something clears the undone steps as it ends, and there is then
    // nothing to redo.
    end_stroke(set);
    if (set.undone.empty())
        return false;
    Edit edit = std::move(set.undone.back());
    set.undone.pop_back();
    apply(set, edit, true);
    set.done.push_back(std::move(edit));
    return true;
}

bool has_unsaved_changes(const EditedSet& set)
{
    // Undoing or redoing back to the saved length makes the set count as saved again.
    return (set.stroking && !set.stroke.cells.empty()) || set.saved_at != static_cast<long>(set.done.size());
}

void mark_saved(EditedSet& set)
{
    // With 4 steps done and a changed stroke open, the save is marked at 5, so the stroke counts
    // as saved.
    end_stroke(set);
    set.saved_at = static_cast<long>(set.done.size());
}
