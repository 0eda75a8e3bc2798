#pragma once

// Plays started the way the tests need them and stepped frame by frame
// through the scripted host.

#include <gtest/gtest.h>

#include <optional>

#include "harness/headless.hpp"
#include "harness/scripted_host.hpp"
#include "helpers/boards.hpp"
#include "helpers/keys.hpp"
#include "helpers/scoped_swaps.hpp"
#include "play/frame_loop.hpp"

namespace snake {

// Polls enough for any test; a wait that a test did not mean to start ends
// (with Esc) quickly instead of running through the host's large default.
constexpr long TEST_POLL_BUDGET = 200'000;

// The fixture of the rule tests: their frames draw into a 1 x 1 screen
// (see TinyScreen), since the rules draw as they go and a full frame costs
// far more than the rule under test.
struct PlayOnATinyScreen : testing::Test {
    std::optional<TinyScreen> tiny{std::in_place};

    // From here on frames draw into the real 1020 x 700 screen, for a test
    // that looks at what they drew.
    void look_at_pixels() { tiny.reset(); }
};

// One frame with `held` as its poll; returns whether the frame ran to its
// flip.
inline bool frame(HeadlessPlay& game, const KeySet& held = NOTHING)
{
    hold_keys(held);
    return run_frames(game, 1) == 1;
}

inline void frames(HeadlessPlay& game, const KeySet& held, int count)
{
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(frame(game, held)) << "frame " << i;
}

// A labyrinth play after its first frame, which composes level 1; then the
// board is replaced by `rows`.
inline void start_labyrinth_on(HeadlessPlay& game, const BoardPicture& rows = OPEN_BOARD,
                               const char* saved = nullptr)
{
    start_play(game, LABYRINTH_GEOMETRY, saved);
    host.poll_budget = TEST_POLL_BUDGET;
    ASSERT_TRUE(frame(game));
    ASSERT_EQ(game.play.board_composed, 1);
    set_board(rows);
}

// A classic play before its first frame, with the food already lying at
// (food_col, food_row), so that the food's generator is not asked unless the test
// wants one.
inline void start_classic_with_food(HeadlessPlay& game, int food_col = 0, int food_row = 0)
{
    start_play(game, CLASSIC_GEOMETRY);
    host.poll_budget = TEST_POLL_BUDGET;
    Board[food_col][food_row] = CELL_ITEM;
    game.play.food_col = food_col;
    game.play.food_row = food_row;
    game.play.food_placed = 1;
}

// The board-fill between two labyrinth attempts, stepped tile by tile to its
// last (or to where an ending session cuts it short, and the frame ends):
// the play stands where the wait for Enter leaves it, its picture not yet
// finished.
inline void fill_board(HeadlessPlay& game)
{
    game.play.stage = STAGE_BOARD_FILL;
    game.play.scene.fill_tiles = 0;
    game.play.scene.finished = 0;
    while (game.play.stage == STAGE_BOARD_FILL && game.play.scene.fill_tiles < BOARD_CELLS && run_frame(game.play)) {
    }
}

// Puts a resting head on a cell; the next frame's update_head_cell finds it.
inline void place_head(PlayState& play, int col, int row)
{
    play.head_x = cell_left(col);
    play.head_y = cell_top(row);
    play.step = 0;
}

}  // namespace snake
