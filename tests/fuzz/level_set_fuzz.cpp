// Any bytes as a player's level set, then any run of the editor's changes
// to it: a set the reader takes, saved, reads back as the same levels; the
// changes keep the set within 1 to MOST_LEVELS levels, the
// start cell empty and the level shown among them; undoing every change
// brings back the set as it was read, with nothing unsaved, and doing them
// all again the set as it was changed; and the changed set, saved and read
// again, is the same set.
//
// The input: its first byte says how many bytes of changes follow, three
// bytes a change (what, and two numbers); the rest is the set's file.

#include <cstdint>
#include <string>
#include <vector>

#include "edit/edited_set.hpp"
#include "edit/level_editor.hpp"
#include "fuzz_file.hpp"
#include "world/level_layout.hpp"
#include "world/level_set.hpp"

constexpr std::size_t CHANGE_BYTES = 3;

static void make_change(EditedSet& set, const std::uint8_t* change)
{
    const int kinds = static_cast<int>(sizeof EDITOR_KINDS / sizeof EDITOR_KINDS[0]);
    switch (change[0] % 9) {
    case 0:
        paint_cell(set, change[1] % BOARD_COLS, change[2] % BOARD_ROWS, EDITOR_KINDS[change[1] % kinds]);
        break;
    case 1:
        end_stroke(set);
        break;
    case 2:
        insert_empty_level(set);
        break;
    case 3:
        copy_level(set);
        break;
    case 4:
        move_level(set, change[1] % 2 ? 1 : -1);
        break;
    case 5:
        delete_level(set);
        break;
    case 6:
        undo(set);
        break;
    case 7:
        redo(set);
        break;
    default:
        // Another level shown, as the editor's keys choose one.
        end_stroke(set);
        set.current = change[1] % static_cast<int>(set.levels.size());
        break;
    }
}

static bool whole(const EditedSet& set)
{
    const int count = static_cast<int>(set.levels.size());
    if (count < 1 || count > MOST_LEVELS || set.current < 0 || set.current >= count)
        return false;
    for (const LevelGrid& grid : set.levels)
        if (grid[START_ROW][START_COL] != CELL_EMPTY)
            return false;
    return true;
}

// The levels as saving writes them, read again; none when that is refused.
static std::vector<LevelGrid> read_back(const std::vector<LevelGrid>& levels)
{
    const std::string saved = level_file_text(levels);
    std::vector<LevelGrid> again;
    std::vector<std::string> problems;
    read_level_set(write_fuzz_file(reinterpret_cast<const std::uint8_t*>(saved.data()), saved.size()), again,
                   problems);
    return again;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t change_bytes = std::min<std::size_t>(data[0], size - 1) / CHANGE_BYTES * CHANGE_BYTES;
    const std::uint8_t* changes = data + 1;
    const std::uint8_t* file = changes + change_bytes;
    const std::size_t file_size = size - 1 - change_bytes;

    std::vector<LevelGrid> levels;
    std::vector<std::string> problems;
    if (!read_level_set(write_fuzz_file(file, file_size), levels, problems)) {
        if (!levels.empty() || problems.empty())
            __builtin_trap();
        return 0;
    }
    if (read_back(levels) != levels)
        __builtin_trap();
    // A start cell that is not empty is the editor's to show and the
    // player's to mend; the changes are tried on sets whose start is free.
    EditedSet set = edited_set("fuzz", "", levels, true);
    if (!whole(set))
        return 0;
    const std::vector<LevelGrid> opened = set.levels;

    for (std::size_t at = 0; at < change_bytes; at += CHANGE_BYTES) {
        make_change(set, changes + at);
        if (!whole(set))
            __builtin_trap();
    }
    end_stroke(set);
    const std::vector<LevelGrid> changed = set.levels;
    while (undo(set)) {
    }
    if (set.levels != opened || has_unsaved_changes(set))
        __builtin_trap();
    while (redo(set)) {
    }
    if (set.levels != changed)
        __builtin_trap();

    if (read_back(changed) != changed)
        __builtin_trap();
    return 0;
}
