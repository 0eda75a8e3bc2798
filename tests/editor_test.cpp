// The level editor through the scripted host, poll by poll: the keys and
// the mouse painting, the start cell's rule, undo and redo, the level
// operations and their question, saving in the level tool's bytes, a
// folder that cannot be written, leaving with unsaved changes, test play,
// and the board drawn as the labyrinth draws it.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "edit/editor_screen.hpp"
#include "edit/key_presses.hpp"
#include "edit/level_editor.hpp"
#include "edit/test_play.hpp"
#include "harness/headless.hpp"
#include "harness/scripted_host.hpp"
#include "helpers/frames.hpp"
#include "helpers/keys.hpp"
#include "helpers/sample_log.hpp"
#include "helpers/scoped_swaps.hpp"
#include "host/frame_pacing.hpp"
#include "host/session_signals.hpp"
#include "host/window_events.hpp"
#include "view/background.hpp"
#include "view/hud.hpp"
#include "world/geometry.hpp"
#include "world/level_file.hpp"
#include "world/level_layout.hpp"
#include "world/level_set.hpp"
#include "world/proof_file.hpp"

namespace {

using namespace snake;
namespace fs = std::filesystem;

// The middle of a cell, where the mouse is put to point at it.
PointerState at_cell(int col, int row, bool left = false, bool right = false)
{
    return {cell_left(col) + 20, cell_top(row) + 20, left, right};
}

const PointerState OFF_THE_WINDOW;

struct EditorPolls : PlayOnATinyScreen {
    LevelEditor editor;
    bool left = false;
    EditorExit exit = EDITOR_BACK;

    void SetUp() override
    {
        reset_host();
        select_variant(LABYRINTH_GEOMETRY);
        editor.set = edited_set("próba", "media/levels/próba.txt", {empty_grid(), empty_grid()}, true);
        look_at_current_level(editor);
    }

    // One poll of keys, mouse and typing, acted on.
    bool poll(const KeySet& held = NOTHING, const PointerState& pointer = OFF_THE_WINDOW)
    {
        script_poll(held, pointer);
        host_poll_keyboard();
        return handle_editor_input(editor, left, exit);
    }

    // A key pressed in one poll and let go in the next.
    void press(std::initializer_list<int> held)
    {
        poll(keys(held));
        poll();
    }

    int cell(int col, int row, int level = -1) const
    {
        return editor.set.levels[static_cast<std::size_t>(level < 0 ? editor.set.current : level)][row][col];
    }
};

// An arrow held in the editor repeats at its times, first after a pause and
// then quickly, though the editor's waits sleep long between their polls:
// each rest ends when the repeat is due.
TEST(EditorKeys, AHeldArrowRepeatsOnTimeThoughTheWaitSleepsLong)
{
    reset_host();
    KeyPresses presses;
    forget_presses(presses);
    hold_keys(NOTHING);
    hold_keys(RIGHT, 8);
    std::vector<double> pressed_at;
    for (int poll = 0; poll < 9; ++poll) {
        host_poll_keyboard();
        read_presses(presses);
        if (pressed(presses, ALLEGRO_KEY_RIGHT))
            pressed_at.push_back(host.now);
        rest_between_polls();
    }
    // The time from each press to the next; the clock's own readings add
    // a trifle to each.
    const double expected[] = {ARROW_REPEAT_DELAY, ARROW_REPEAT_INTERVAL, ARROW_REPEAT_INTERVAL,
                               ARROW_REPEAT_INTERVAL};
    ASSERT_GT(pressed_at.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_NEAR(pressed_at[i + 1] - pressed_at[i], expected[i], 0.001) << "after press " << i;
}

TEST_F(EditorPolls, TheMouseAndTheKeysPaintTheChosenKind)
{
    // The left button paints walls, the kind chosen at first; a drag paints
    // every cell of its way, even where one poll jumps several cells, and
    // with no gap a snake could slip through corner to corner.
    poll(NOTHING, at_cell(2, 2, true));
    poll(NOTHING, at_cell(6, 4, true));
    poll(NOTHING, at_cell(6, 4));
    for (const auto& [col, row] : {std::pair{2, 2}, {3, 2}, {3, 3}, {4, 3}, {5, 3}, {5, 4}, {6, 4}})
        EXPECT_EQ(cell(col, row), CELL_WALL) << col << ", " << row;
    EXPECT_EQ(cell(4, 2), CELL_EMPTY);
    EXPECT_EQ(cell(4, 4), CELL_EMPTY);
    EXPECT_EQ(editor.set.done.size(), 1u) << "a drag is one change";
    EXPECT_EQ(editor.cursor_col, 6) << "the cursor follows the mouse";

    // The right button empties.
    poll(NOTHING, at_cell(3, 2, false, true));
    poll(NOTHING, at_cell(3, 2));
    EXPECT_EQ(cell(3, 2), CELL_EMPTY);

    // 3 chooses the item; the cursor moves with the arrows, Space paints,
    // and held while the cursor moves it paints the way.
    poll(NOTHING, OFF_THE_WINDOW);
    press({ALLEGRO_KEY_3});
    EXPECT_EQ(EDITOR_KINDS[editor.kind], CELL_ITEM);
    for (int down = 0; down < 4; ++down)
        press({ALLEGRO_KEY_DOWN});
    EXPECT_EQ(editor.cursor_col, 3) << "from the mouse's last cell";
    EXPECT_EQ(editor.cursor_row, 6);
    poll(SPACE);
    poll(keys({ALLEGRO_KEY_SPACE, ALLEGRO_KEY_RIGHT}));
    poll(SPACE);
    poll(keys({ALLEGRO_KEY_SPACE, ALLEGRO_KEY_RIGHT}));
    poll();
    for (const int col : {3, 4, 5})
        EXPECT_EQ(cell(col, 6), CELL_ITEM) << col;
    // Delete empties the cursor's cell; the pad's B (F2) does too.
    press({ALLEGRO_KEY_DELETE});
    EXPECT_EQ(cell(5, 6), CELL_EMPTY);
    press({ALLEGRO_KEY_LEFT});
    press({ALLEGRO_KEY_F2});
    EXPECT_EQ(cell(4, 6), CELL_EMPTY);
    // Tab goes round the kinds: food after the item.
    press({ALLEGRO_KEY_TAB});
    EXPECT_EQ(EDITOR_KINDS[editor.kind], CELL_FOOD);
    // A click on an icon of the panel chooses its kind.
    poll(NOTHING, {20 + 34 + 16, 254 + 16, true, false});
    poll();
    EXPECT_EQ(EDITOR_KINDS[editor.kind], CELL_WALL);
}

// A press that a late poll finds (the editor's first picture takes long)
// finds the mouse moved on: the stroke starts where the button went down,
// and a click over before the poll paints where it was made.
TEST_F(EditorPolls, AStrokeStartsWhereItsButtonWentDown)
{
    PointerState dragged = at_cell(6, 2, true);
    dragged.pressed_x = cell_left(2) + 20;
    dragged.pressed_y = cell_top(2) + 20;
    poll(NOTHING, dragged);
    poll(NOTHING, at_cell(6, 2));
    for (int col = 2; col <= 6; ++col)
        EXPECT_EQ(cell(col, 2), CELL_WALL) << col;
    EXPECT_EQ(editor.set.done.size(), 1u);
}

TEST_F(EditorPolls, TheStartCellRefusesAllButEmptyAndSaysWhy)
{
    poll(NOTHING, at_cell(START_COL, START_ROW, true));
    poll(NOTHING, at_cell(START_COL, START_ROW));
    EXPECT_EQ(cell(START_COL, START_ROW), CELL_EMPTY);
    EXPECT_TRUE(editor.message_is_problem);
    EXPECT_FALSE(editor.message.empty());
    EXPECT_TRUE(editor.set.done.empty());
    // A line through it paints the cells around it.
    poll(NOTHING, at_cell(START_COL - 1, START_ROW, true));
    poll(NOTHING, at_cell(START_COL + 1, START_ROW, true));
    poll();
    EXPECT_EQ(cell(START_COL - 1, START_ROW), CELL_WALL);
    EXPECT_EQ(cell(START_COL, START_ROW), CELL_EMPTY);
    EXPECT_EQ(cell(START_COL + 1, START_ROW), CELL_WALL);
}

TEST_F(EditorPolls, CtrlZAndCtrlYUndoAndRedoEachChange)
{
    poll(NOTHING, at_cell(1, 1, true));
    poll(NOTHING, at_cell(2, 1, true));
    poll();
    press({ALLEGRO_KEY_4});
    poll(NOTHING, at_cell(5, 5, true));
    poll();
    press({ALLEGRO_KEY_LCTRL, ALLEGRO_KEY_Z});
    EXPECT_EQ(cell(5, 5), CELL_EMPTY);
    EXPECT_EQ(cell(2, 1), CELL_WALL);
    press({ALLEGRO_KEY_RCTRL, ALLEGRO_KEY_Z});
    EXPECT_EQ(cell(1, 1), CELL_EMPTY);
    EXPECT_EQ(cell(2, 1), CELL_EMPTY);
    EXPECT_FALSE(has_unsaved_changes(editor.set)) << "back to the set as it was opened";
    press({ALLEGRO_KEY_LCTRL, ALLEGRO_KEY_Y});
    press({ALLEGRO_KEY_LCTRL, ALLEGRO_KEY_LSHIFT, ALLEGRO_KEY_Z});
    EXPECT_EQ(cell(1, 1), CELL_WALL);
    EXPECT_EQ(cell(5, 5), CELL_FOOD);
}

TEST_F(EditorPolls, TheLevelsOfTheSetByTheirKeysAndADeletionAfterAYes)
{
    poll(NOTHING, at_cell(0, 0, true));
    poll();
    press({ALLEGRO_KEY_LCTRL, ALLEGRO_KEY_D});
    ASSERT_EQ(editor.set.levels.size(), 3u);
    EXPECT_EQ(editor.set.current, 1);
    EXPECT_EQ(cell(0, 0), CELL_WALL) << "the copy";
    press({ALLEGRO_KEY_LCTRL, ALLEGRO_KEY_N});
    EXPECT_EQ(editor.set.current, 2);
    EXPECT_EQ(editor.set.levels[2], empty_grid());
    press({ALLEGRO_KEY_PGUP});
    press({ALLEGRO_KEY_PGUP});
    EXPECT_EQ(editor.set.current, 0);
    press({ALLEGRO_KEY_PGUP});
    EXPECT_EQ(editor.set.current, 0) << "no level before the first";
    press({ALLEGRO_KEY_LCTRL, ALLEGRO_KEY_PGDN});
    EXPECT_EQ(editor.set.current, 1);
    EXPECT_EQ(editor.proof.countdown_seconds, 100) << "the proof follows the level to its new place";

    // Deleting asks first; N keeps the level, T deletes it.
    press({ALLEGRO_KEY_LCTRL, ALLEGRO_KEY_DELETE});
    EXPECT_EQ(editor.dialog, DIALOG_DELETE_LEVEL);
    press({ALLEGRO_KEY_N});
    EXPECT_EQ(editor.dialog, DIALOG_NONE);
    EXPECT_EQ(editor.set.levels.size(), 4u);
    press({ALLEGRO_KEY_LCTRL, ALLEGRO_KEY_DELETE});
    press({ALLEGRO_KEY_T});
    EXPECT_EQ(editor.set.levels.size(), 3u);
    EXPECT_EQ(cell(0, 0, 0), CELL_WALL);
    EXPECT_EQ(cell(0, 0, 1), CELL_EMPTY);
}

// The set is saved whole, in the very bytes the level tool's pack makes of
// the same levels; a folder that cannot be written says so and keeps the
// changes in the editor.
TEST_F(EditorPolls, SavingWritesTheSetAndAnUnwritableFolderKeepsTheChanges)
{
    fs::remove_all(level_sets_dir());
    poll(NOTHING, at_cell(4, 4, true));
    poll();
    press({ALLEGRO_KEY_LCTRL, ALLEGRO_KEY_S});
    EXPECT_FALSE(has_unsaved_changes(editor.set));
    EXPECT_EQ(file_contents(editor.set.path), level_file_text(editor.set.levels));
    EXPECT_FALSE(editor.message_is_problem);

    // A file where the folder should be: nothing can be written under it.
    fs::remove_all(level_sets_dir());
    std::ofstream(level_sets_dir()) << "not a folder";
    poll(NOTHING, at_cell(5, 4, true));
    poll();
    press({ALLEGRO_KEY_LCTRL, ALLEGRO_KEY_S});
    EXPECT_TRUE(has_unsaved_changes(editor.set));
    EXPECT_TRUE(editor.message_is_problem);
    EXPECT_NE(editor.message.find(editor.set.path), std::string::npos);
    EXPECT_EQ(cell(5, 4), CELL_WALL);
    EXPECT_EQ(file_contents(level_sets_dir()), "not a folder");
    fs::remove(level_sets_dir());
}

TEST_F(EditorPolls, LeavingWithUnsavedChangesAsksFirst)
{
    press({ALLEGRO_KEY_ESCAPE});
    EXPECT_TRUE(left) << "nothing to save: Esc leaves at once";
    left = false;
    poll(NOTHING, at_cell(4, 4, true));
    poll();
    press({ALLEGRO_KEY_ESCAPE});
    EXPECT_FALSE(left);
    EXPECT_EQ(editor.dialog, DIALOG_LEAVE);
    press({ALLEGRO_KEY_ESCAPE});
    EXPECT_EQ(editor.dialog, DIALOG_NONE) << "Esc again stays in the editor";
    press({ALLEGRO_KEY_ESCAPE});
    press({ALLEGRO_KEY_N});
    EXPECT_TRUE(left);
    EXPECT_EQ(exit, EDITOR_BACK);
    EXPECT_FALSE(fs::exists(editor.set.path)) << "left without saving";
}

// The close button with changes unsaved asks too, and Esc answers it as it
// answers Esc's own question: the editor stays, and so does the window,
// until the button is pressed again.
TEST_F(EditorPolls, EscTakesTheCloseButtonBack)
{
    poll(NOTHING, at_cell(4, 4, true));
    poll();
    ask_to_close_window();
    poll();
    EXPECT_EQ(editor.dialog, DIALOG_CLOSE);
    press({ALLEGRO_KEY_ESCAPE});
    poll();
    EXPECT_EQ(editor.dialog, DIALOG_NONE);
    EXPECT_FALSE(left);
    EXPECT_FALSE(window_close_requested());
    ask_to_close_window();
    poll();
    EXPECT_EQ(editor.dialog, DIALOG_CLOSE);
    press({ALLEGRO_KEY_N});
    withdraw_close_request();
    EXPECT_TRUE(left);
    EXPECT_EQ(exit, EDITOR_GAME_ENDS);
}

TEST_F(EditorPolls, TAndPAskForTestPlayAndThePlanner)
{
    press({ALLEGRO_KEY_T});
    EXPECT_TRUE(editor.test_play_asked);
    editor.test_play_asked = false;
    press({ALLEGRO_KEY_P});
    EXPECT_TRUE(editor.planning);
}

// Test play: the labyrinth's rules, its countdown and five lives, the
// level read from the editor's memory; the set, the saved game and the
// records as they were.
TEST_F(EditorPolls, TestPlayTouchesNeitherTheSetNorTheSavedGameNorTheRecords)
{
    remove_media_file("stg.txt");
    remove_media_file("rekordy.txt");
    editor.set.levels[0][START_ROW][START_COL + 1] = CELL_FOOD;
    editor.set.levels[1][0][0] = CELL_ITEM;
    const std::vector<LevelGrid> before = editor.set.levels;
    const std::string level_file_before = level_file_in_play();
    // Right into the food; the banner of the cleared level; Enter.
    hold_keys(RIGHT, 60);
    hold_keys(NOTHING, 120);
    hold_keys(ENTER);
    host.poll_budget = TEST_POLL_BUDGET;
    play_level_test(editor.set);
    EXPECT_FALSE(host.budget_spent) << "the test ended by itself after the clear";
    EXPECT_EQ(level, 2) << "the play went on to the next level, where the test ends";
    EXPECT_EQ(heard(SOUND_EAT).size(), 1u);
    EXPECT_FALSE(heard(SOUND_LEVEL_CLEARED).empty());
    EXPECT_EQ(editor.set.levels, before);
    EXPECT_FALSE(fs::exists("media/stg.txt"));
    EXPECT_FALSE(fs::exists("media/rekordy.txt"));
    EXPECT_EQ(level_file_in_play(), level_file_before);
}

TEST_F(EditorPolls, EscEndsTestPlayWithTheLevelUnchanged)
{
    editor.set.levels[0][2][2] = CELL_ITEM;
    const std::vector<LevelGrid> before = editor.set.levels;
    hold_keys(LEFT, 10);
    hold_keys(ESCAPE, 2);
    host.poll_budget = TEST_POLL_BUDGET;
    play_level_test(editor.set);
    EXPECT_FALSE(host.budget_spent);
    EXPECT_EQ(host.polls, 11) << "Esc is acted on at the frame after its poll";
    EXPECT_EQ(editor.set.levels, before);
}

// The board as the labyrinth shows a level: the same backdrop, walls,
// items and food in every cell; the start cell marked and the cursor drawn
// besides.
TEST_F(EditorPolls, TheBoardShowsTheLevelAsTheLabyrinthDoes)
{
    look_at_pixels();
    std::vector<LevelGrid> levels;
    std::vector<std::string> problems;
    ASSERT_TRUE(read_level_set(LEVEL_FILE, levels, problems));
    level = 3;
    set_up_board();
    compose_play_background(20, Board);
    al_draw_bitmap(screen_background, 0, 0, 0);
    draw_items(Board, count_cells(CELL_ITEM), count_cells(CELL_FOOD));
    OwnedBitmap labyrinth(al_clone_bitmap(screen_target));

    editor.set = edited_set("gra", LEVEL_FILE, levels, true);
    editor.set.current = 2;
    editor.cursor_col = 0;
    editor.cursor_row = 0;
    look_at_current_level(editor);
    compose_editor_screen();
    draw_editor(editor);
    int differing_cells = 0;
    for (int row = 0; row < BOARD_ROWS; ++row)
        for (int col = 0; col < BOARD_COLS; ++col) {
            bool same = true;
            for (int y = 4; y < 36 && same; y += 3)
                for (int x = 4; x < 36 && same; x += 3)
                    same = bitmap_pixel(labyrinth.get(), cell_left(col) + x, cell_top(row) + y) ==
                           screen_pixel(cell_left(col) + x, cell_top(row) + y);
            if (!same) {
                ++differing_cells;
                EXPECT_TRUE((col == START_COL && row == START_ROW) || (col == 0 && row == 0))
                    << "cell " << col << ", " << row << " differs";
            }
        }
    EXPECT_EQ(differing_cells, 1) << "the start cell's mark";
    // The cursor lies on the edge of its cell, outside the parts compared.
    const Pixel cursor = screen_pixel(cell_left(0) + 1, cell_top(0) + 20);
    EXPECT_EQ(cursor, (Pixel{226, 226, 106}));
}

// A piece no path from the start reaches is ringed in red on the board,
// as many as the panel counts cut off, and no other cell is.
TEST_F(EditorPolls, ACutOffPieceIsMarkedOnTheBoard)
{
    look_at_pixels();
    LevelGrid& grid = editor.set.levels[0];
    grid[2][2] = CELL_ITEM;
    grid[5][8] = CELL_ITEM;
    for (const auto& [col, row] : {std::pair{1, 2}, {3, 2}, {2, 1}, {2, 3}})
        grid[row][col] = CELL_WALL;
    editor.cursor_col = 0;
    editor.cursor_row = 0;
    look_at_current_level(editor);
    compose_editor_screen();
    draw_editor(editor);
    // The ring's left side, halfway down its cell, in the panel's red.
    const auto ringed = [](int col, int row) {
        const Pixel p = screen_pixel(cell_left(col) + 5, cell_top(row) + 20);
        return p.r > 180 && p.g < 110 && p.b < 110;
    };
    EXPECT_TRUE(ringed(2, 2));
    EXPECT_FALSE(ringed(8, 5)) << "reached";
    EXPECT_FALSE(ringed(1, 2));

    grid[2][3] = CELL_EMPTY;
    look_at_current_level(editor);
    draw_editor(editor);
    EXPECT_FALSE(ringed(2, 2)) << "reached once the wall is gone";
}

// P's word is kept beside the set: opened again, the level shows proven
// without the planner, and moved to another place it stays so; changed, it
// is not planned, until the change is undone. Saved changed, the file
// keeps nothing of the level as it was.
TEST_F(EditorPolls, AProofIsKeptBesideTheSetWhileItsLevelIsUnchanged)
{
    fs::remove_all(level_sets_dir());
    make_level_sets_dir();
    std::vector<LevelGrid> levels = {empty_grid(), empty_grid()};
    levels[0][10][10] = CELL_ITEM;
    levels[1][12][10] = CELL_ITEM;
    const std::string path = level_set_path("próba");
    ASSERT_TRUE(write_level_set(path, levels));
    script_poll(keys({ALLEGRO_KEY_P}), OFF_THE_WINDOW);
    script_poll(NOTHING, OFF_THE_WINDOW);
    script_poll(ESCAPE, OFF_THE_WINDOW);
    script_poll(NOTHING, OFF_THE_WINDOW);
    host.poll_budget = TEST_POLL_BUDGET;
    EXPECT_EQ(run_level_editor(edited_set("próba", path, levels, true)), EDITOR_BACK);
    EXPECT_FALSE(host.budget_spent);
    ASSERT_EQ(read_proof_file(proof_file_path(path)).size(), 1u);

    reset_host();
    open_in_editor(editor, edited_set("próba", path, levels, true));
    EXPECT_TRUE(level_proven(editor.proof));
    press({ALLEGRO_KEY_PGDN});
    EXPECT_FALSE(editor.proof.planned) << "the other level was not planned";
    press({ALLEGRO_KEY_PGUP});
    press({ALLEGRO_KEY_LCTRL, ALLEGRO_KEY_PGDN});
    EXPECT_EQ(editor.set.current, 1);
    EXPECT_TRUE(level_proven(editor.proof)) << "moved, the level is the same";
    press({ALLEGRO_KEY_LCTRL, ALLEGRO_KEY_PGUP});
    poll(NOTHING, at_cell(2, 2, true));
    poll();
    EXPECT_FALSE(editor.proof.planned);
    press({ALLEGRO_KEY_LCTRL, ALLEGRO_KEY_Z});
    EXPECT_TRUE(level_proven(editor.proof));
    press({ALLEGRO_KEY_LCTRL, ALLEGRO_KEY_Y});
    press({ALLEGRO_KEY_LCTRL, ALLEGRO_KEY_S});
    EXPECT_FALSE(has_unsaved_changes(editor.set));
    EXPECT_TRUE(read_proof_file(proof_file_path(path)).empty());

    LevelEditor reopened;
    open_in_editor(reopened, edited_set("próba", path, editor.set.levels, true));
    EXPECT_FALSE(reopened.proof.planned);
    fs::remove_all(level_sets_dir());
}

// A session ending leaves no time to ask: the editor leaves at once, and
// its unsaved changes go into a set of their own, never over the set.
TEST_F(EditorPolls, ASessionEndingKeepsTheUnsavedChangesInASetOfTheirOwn)
{
    fs::remove_all(level_sets_dir());
    make_level_sets_dir();
    editor.set.path = level_set_path("próba");
    std::ofstream(editor.set.path, std::ios::binary) << level_file_text(editor.set.levels);
    const std::string saved = file_contents(editor.set.path);
    poll(NOTHING, at_cell(4, 4, true));
    poll();
    watch_session_signals();
    std::raise(SIGTERM);
    poll();
    forget_session_signals();
    EXPECT_TRUE(left);
    EXPECT_EQ(exit, EDITOR_GAME_ENDS);
    EXPECT_EQ(file_contents(editor.set.path), saved);
    EXPECT_EQ(file_contents(level_set_path("próba-niezapisany")), level_file_text(editor.set.levels));
    EXPECT_EQ(unsaved_set_name(std::string(40, 'x')), std::string(28, 'x') + "-niezapisany");
    fs::remove_all(level_sets_dir());
}

// A button still down from the click that opened the set (or from the
// play before) paints nothing: the editor leaves at Esc, with nothing to
// ask, at the poll after it, and 'N' is never read.
TEST_F(EditorPolls, AButtonHeldFromBeforeTheEditorPaintsNothing)
{
    reset_host();
    host.pointer = at_cell(4, 4, true);
    script_poll(NOTHING, at_cell(4, 4, true));
    script_poll(NOTHING, at_cell(5, 4, true));
    script_poll(NOTHING, at_cell(5, 4));
    script_poll(ESCAPE, at_cell(5, 4));
    script_poll(NOTHING, at_cell(5, 4));
    script_poll(keys({ALLEGRO_KEY_N}), at_cell(5, 4));
    script_poll(NOTHING, at_cell(5, 4));
    host.poll_budget = TEST_POLL_BUDGET;
    EXPECT_EQ(run_level_editor(editor.set), EDITOR_BACK);
    EXPECT_EQ(host.polls, 4);
}

}  // namespace
