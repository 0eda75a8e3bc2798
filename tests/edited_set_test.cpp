// The set open in the level editor and its changes: painting and the start
// cell's rule, the level operations, and undo and redo back to the set as
// it was opened.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "edit/edited_set.hpp"
#include "world/level_layout.hpp"

namespace {

// Three levels told apart by a wall in row 0 at their own column.
std::vector<LevelGrid> three_levels()
{
    // Grids are indexed row first, so the walls sit at [0][0], [0][1] and [0][2] of levels 0, 1
    // and 2. No two levels are equal, so a level moved, copied or deleted at the wrong place shows
    // up when whole sets are compared.
    std::vector<LevelGrid> levels(3, empty_grid());
    for (int n = 0; n < 3; ++n)
        levels[n][0][n] = CELL_WALL;
    return levels;
}

// The closing true makes the set start out saved; the tests that pass false get one with unsaved
// changes from the beginning.
EditedSet opened_set() { return edited_set("trzy", "media/levels/trzy.txt", three_levels(), true); }

// However many cells are painted, ending the stroke once makes them a single change, taken back by
// one undo. What paint_cell returns is dropped, so a refused cell would pass unnoticed here.
void paint_stroke(EditedSet& set, std::initializer_list<std::array<int, 3>> cells)
{
    for (const auto& [col, row, code] : cells)
        paint_cell(set, col, row, code);
    end_stroke(set);
}

TEST(EditedSet, TheStartCellHoldsNothingButEmpty)
{
    EditedSet set = opened_set();
    for (const int code : {CELL_WALL, CELL_ITEM, CELL_FOOD}) {
        EXPECT_FALSE(paint_cell(set, START_COL, START_ROW, code)) << code;
        EXPECT_EQ(set.levels[0][START_ROW][START_COL], CELL_EMPTY);
    }
    // Empty is accepted on the start cell, but as the cell is empty already it adds no change to
    // the count below.
    EXPECT_TRUE(paint_cell(set, START_COL, START_ROW, CELL_EMPTY));
    EXPECT_TRUE(paint_cell(set, START_COL + 1, START_ROW, CELL_FOOD));
    end_stroke(set);
    EXPECT_EQ(set.done.size(), 1u) << "the refused cells are no change, the food is";
}

// Every kind of change, undone one by one back to the set as opened, then
// done again: each step restores exactly the levels and the level shown of
// the step before.
TEST(EditedSet, EveryChangeIsUndoneAndRedoneInTurn)
{
    struct Step {
        const char* what;
        std::function<bool(EditedSet&)> change;
    };
    // The order matters, as the checks below pick steps by index. With A the painted first level
    // and E the empty one, the sets run: A B C, then A B C E, A A B C E with the copy, A B A C E
    // once it is moved, and A B C E again when the third is deleted.
    const std::vector<Step> steps = {
        {"a stroke of three walls", [](EditedSet& s) {
             paint_stroke(s, {{{1, 1, CELL_WALL}}, {{2, 1, CELL_WALL}}, {{3, 1, CELL_WALL}}});
             return true;
         }},
        {"a cell crossed twice in one stroke", [](EditedSet& s) {
             // Both paints belong to one stroke, so undo must go back to the empty cell, not to
             // the item in between.
             paint_stroke(s, {{{5, 5, CELL_ITEM}}, {{5, 5, CELL_FOOD}}});
             return true;
         }},
        {"to the third level", [](EditedSet& s) {
             // Only the level shown changes, so this step leaves nothing to undo and the loops
             // below skip index 2.
             s.current = 2;
             return true;
         }},
        {"an empty level after it", [](EditedSet& s) { return insert_empty_level(s); }},
        {"a copy of the first", [](EditedSet& s) {
             s.current = 0;
             return copy_level(s);
         }},
        {"the copy moved later", [](EditedSet& s) { return move_level(s, 1); }},
        {"the third level deleted", [](EditedSet& s) {
             s.current = 2;
             return delete_level(s);
         }},
        {"an item on the first", [](EditedSet& s) {
             s.current = 0;
             paint_stroke(s, {{{7, 7, CELL_ITEM}}});
             return true;
         }},
    };
    EditedSet set = opened_set();
    struct Seen {
        std::vector<LevelGrid> levels;
        int current;
    };
    std::vector<Seen> after;
    for (const Step& step : steps) {
        ASSERT_TRUE(step.change(set)) << step.what;
        // Copies of the levels are kept, so after[i] stays the state right after steps[i] whatever
        // is done to the set later.
        after.push_back({set.levels, set.current});
    }
    EXPECT_EQ(set.done.size(), steps.size() - 1) << "moving between levels is no change";
    EXPECT_EQ(after[1].levels[0][5][5], CELL_FOOD);
    EXPECT_EQ(after[6].levels.size(), 4u);
    EXPECT_EQ(after[5].levels[2], after[5].levels[0]) << "the copy, moved after the level it copied";

    // Undone: every change leaves the levels as the step before it did.
    for (int step = static_cast<int>(steps.size()) - 1; step >= 0; --step) {
        if (step == 2)
            continue;
        ASSERT_TRUE(undo(set));
        // One branch is a temporary, so the expression yields a new vector either way, and the
        // const reference keeps it alive to the end of the loop body.
        const std::vector<LevelGrid>& before = step == 0 ? three_levels() : after[step - 1].levels;
        EXPECT_EQ(set.levels, before) << "undoing " << steps[step].what;
    }
    EXPECT_FALSE(undo(set)) << "nothing before the set as it was opened";
    EXPECT_EQ(set.levels, three_levels());
    EXPECT_FALSE(has_unsaved_changes(set));

    for (std::size_t step = 0; step < steps.size(); ++step) {
        if (step == 2)
            continue;
        ASSERT_TRUE(redo(set));
        EXPECT_EQ(set.levels, after[step].levels) << "redoing " << steps[step].what;
        EXPECT_EQ(set.current, after[step].current) << "redoing " << steps[step].what;
    }
    EXPECT_FALSE(redo(set));
}

TEST(EditedSet, UndoShowsTheLevelTheChangeWasMadeOn)
{
    EditedSet set = opened_set();
    set.current = 1;
    paint_stroke(set, {{{4, 4, CELL_WALL}}});
    set.current = 2;
    ASSERT_TRUE(undo(set));
    EXPECT_EQ(set.current, 1);
    EXPECT_EQ(set.levels[1][4][4], CELL_EMPTY);
}

TEST(EditedSet, TheSetKeepsOneToTheMostLevelsTheFileCounts)
{
    EditedSet set = edited_set("jeden", "jeden.txt", {}, false);
    ASSERT_EQ(set.levels.size(), 1u) << "a new set begins with an empty level";
    EXPECT_FALSE(delete_level(set));
    EXPECT_FALSE(move_level(set, -1));
    EXPECT_FALSE(move_level(set, 1));
    // The levels are filled in directly, without the editing functions, to reach the limit at
    // once.
    set.levels.assign(MOST_LEVELS, empty_grid());
    EXPECT_FALSE(insert_empty_level(set));
    EXPECT_FALSE(copy_level(set));
    // One deletion from the full set makes room for exactly one copy.
    EXPECT_TRUE(delete_level(set));
    EXPECT_TRUE(copy_level(set));
    EXPECT_EQ(set.levels.size(), static_cast<std::size_t>(MOST_LEVELS));
}

TEST(EditedSet, UnsavedMeansAwayFromTheLastSave)
{
    EditedSet set = opened_set();
    EXPECT_FALSE(has_unsaved_changes(set));
    paint_cell(set, 1, 1, CELL_WALL);
    EXPECT_TRUE(has_unsaved_changes(set)) << "a stroke still being painted";
    end_stroke(set);
    mark_saved(set);
    EXPECT_FALSE(has_unsaved_changes(set));
    undo(set);
    EXPECT_TRUE(has_unsaved_changes(set));
    redo(set);
    EXPECT_FALSE(has_unsaved_changes(set)) << "back where it was saved";
    undo(set);
    // The new stroke replaces the undone one that led to the saved state. After the undo and redo
    // below there is again one change done, as at the save, so comparing the number of changes
    // alone would wrongly call the set saved.
    paint_stroke(set, {{{2, 2, CELL_ITEM}}});
    undo(set);
    redo(set);
    EXPECT_TRUE(has_unsaved_changes(set)) << "the saved state is gone once another change took its place";
    EXPECT_TRUE(has_unsaved_changes(edited_set("nowy", "nowy.txt", {}, false))) << "a set with no file yet";
}

}  // namespace
