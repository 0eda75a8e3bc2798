// The proof the level editor shows and the level tool prints: the board's
// own problems, and the route planner's clear timed against the countdown,
// a time that is the real frame loop's to the frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/headless.hpp"
#include "harness/replay.hpp"
#include "harness/scripted_host.hpp"
#include "helpers/keys.hpp"
#include "helpers/scoped_swaps.hpp"
#include "play/level_proof.hpp"
#include "play/steering.hpp"
#include "world/level_layout.hpp"

namespace {

using namespace snake;

// An item up the column of the start and food to the right of it.
LevelGrid fair_level()
{
    LevelGrid grid = empty_grid();
    grid[10][10] = CELL_ITEM;
    grid[13][14] = CELL_FOOD;
    return grid;
}

// Walls across rows 2 to 12 with one gap each, at alternate ends: the only
// way up from the start winds through every row, 143 moves to the item in
// the top-left corner, a little more than 95 seconds.
LevelGrid winding_level(int item_col = 0)
{
    LevelGrid grid = empty_grid();
    for (int row = 2; row <= 12; row += 2)
        for (int col = 0; col < BOARD_COLS; ++col)
            grid[row][col] = CELL_WALL;
    // Row 12's gap at the left, row 10's at the right, and so on up.
    for (int row = 12; row >= 2; row -= 2)
        grid[row][(row / 2) % 2 == 0 ? 0 : BOARD_COLS - 1] = CELL_EMPTY;
    grid[0][item_col] = CELL_ITEM;
    return grid;
}

TEST(LevelProof, TheFourVerdicts)
{
    LevelGrid walled_in = fair_level();
    walled_in[0][0] = CELL_FOOD;
    walled_in[0][1] = walled_in[1][0] = CELL_WALL;
    struct Case {
        const char* what;
        LevelGrid grid;
        std::size_t problems;
        bool route;
        bool proven;
    };
    const std::vector<Case> cases = {
        {"a fair level", fair_level(), 0, true, true},
        {"food walled in", walled_in, 1, false, false},
        {"nothing to collect", empty_grid(), 1, false, false},
        {"a clear only after the countdown", winding_level(), 0, true, false},
    };
    for (const Case& c : cases) {
        LevelProof proof = look_at_level(c.grid, 1);
        EXPECT_FALSE(proof.planned) << c.what;
        EXPECT_FALSE(level_proven(proof)) << c.what << ": nothing is proven before the planner has looked";
        plan_level(proof, c.grid);
        EXPECT_EQ(proof.problems.size(), c.problems) << c.what;
        EXPECT_EQ(!proof.route.empty(), c.route) << c.what;
        EXPECT_EQ(level_proven(proof), c.proven) << c.what;
        EXPECT_EQ(proof.countdown_seconds, 90) << c.what << ": a fresh game's clock";
    }
    LevelProof walled = look_at_level(walled_in, 1);
    ASSERT_EQ(walled.problems.size(), 1u);
    EXPECT_EQ(walled.problems[0].col, 0);
    EXPECT_EQ(walled.problems[0].row, 0);
    LevelProof winding = look_at_level(winding_level(), 1);
    plan_level(winding, winding_level());
    EXPECT_EQ(winding.route.size(), 143u);
    EXPECT_GT(winding.route_frames, countdown_frames(winding));
    // Later in a set the same level has the time it needs.
    LevelProof later = look_at_level(winding_level(), 2);
    plan_level(later, winding_level());
    EXPECT_TRUE(level_proven(later));
}

// A level is proven against the time its first try gets: the first level
// a fresh game's 90 seconds (a restart of it would have 95), every later
// one its allowance, handed on by the clear before. A clear in 91.4
// seconds is no proof on level 1.
TEST(LevelProof, TheCountdownIsTheFirstTrys)
{
    const LevelGrid needs_91_seconds = winding_level(6);
    const struct {
        int level;
        int countdown;
        bool proven;
    } cases[] = {{1, 90, false}, {2, 100, true}, {3, 105, true}};
    for (const auto& c : cases) {
        LevelProof proof = look_at_level(needs_91_seconds, c.level);
        plan_level(proof, needs_91_seconds);
        EXPECT_EQ(proof.countdown_seconds, c.countdown) << "level " << c.level;
        EXPECT_EQ(route_seconds(proof), 92) << "level " << c.level;
        EXPECT_EQ(level_proven(proof), c.proven) << "level " << c.level;
    }
}

TEST(LevelProof, APlannerGivenNoTimeGivesUp)
{
    LevelProof proof = look_at_level(fair_level(), 1);
    plan_level(proof, fair_level(), 1e-9);
    EXPECT_TRUE(proof.planner_gave_up);
    EXPECT_FALSE(level_proven(proof));
}

// The route's time is the frame loop's own: played through it with the
// keys held as a player would, the level clears in the frame the proof
// says, whether the last piece is food (eaten as the head arrives) or an
// item (picked up once it rests).
TEST(LevelProof, TheRoutesTimeIsTheFrameLoops)
{
    LevelGrid item_last = fair_level();
    item_last[13][14] = CELL_EMPTY;
    item_last[13][16] = CELL_FOOD;
    item_last[5][10] = CELL_ITEM;
    TinyScreen tiny;
    for (const LevelGrid& grid : {fair_level(), item_last}) {
        LevelProof proof = look_at_level(grid, 1);
        plan_level(proof, grid);
        ASSERT_FALSE(proof.route.empty());
        write_media_file("mapy.txt", level_file_text({grid}));
        HeadlessPlay game;
        start_play(game, LABYRINTH_GEOMETRY);
        ASSERT_EQ(run_frames(game, 1), 1);
        std::size_t moves = 0;
        long frames = 0;
        while (!level_cleared(game.play) && frames < 2 * countdown_frames(proof)) {
            const bool at_rest = game.play.step == 0;
            hold_keys(at_rest && moves < proof.route.size() ? keys({ARROW_KEYS[proof.route[moves]].key}) : NOTHING);
            ASSERT_EQ(run_frames(game, 1), 1);
            moves += at_rest && game.play.step == 1 && game.play.outcome == OUTCOME_NONE;
            ++frames;
        }
        EXPECT_EQ(moves, proof.route.size());
        EXPECT_EQ(frames, proof.route_frames) << route_text(proof.route);
    }
    restore_media_file("mapy.txt");
}

// A route kept from an earlier plan is the planner's word once it walks
// the board to every piece; one kept for other cells, or made up, is none.
TEST(LevelProof, AKeptRouteCountsOnlyWhereItWalksToEveryPiece)
{
    const LevelGrid grid = fair_level();
    LevelProof planned = look_at_level(grid, 1);
    plan_level(planned, grid);
    ASSERT_TRUE(level_proven(planned));
    const std::string keys = route_text(planned.route);

    LevelProof kept = look_at_level(grid, 1);
    ASSERT_TRUE(take_kept_plan(kept, grid, keys, false));
    EXPECT_TRUE(level_proven(kept));
    EXPECT_EQ(kept.route, planned.route);
    EXPECT_EQ(kept.route_frames, planned.route_frames);

    LevelGrid walled = grid;
    walled[12][10] = CELL_WALL;
    LevelGrid more = grid;
    more[0][0] = CELL_ITEM;
    struct Case {
        const char* what;
        LevelGrid grid;
        std::string keys;
    };
    const std::vector<Case> refused = {
        {"through a wall", walled, keys},
        {"a piece left", more, keys},
        {"off the board", grid, std::string(14, 'D')},
        {"ending on no piece", grid, keys + "L"},
        {"a key no route has", grid, "UUX"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        LevelProof proof = look_at_level(c.grid, 1);
        EXPECT_FALSE(take_kept_plan(proof, c.grid, c.keys, false));
        EXPECT_FALSE(proof.planned);
    }
    // The word that there is no route cannot be walked: it stands, and
    // proves nothing.
    LevelProof none = look_at_level(grid, 1);
    ASSERT_TRUE(take_kept_plan(none, grid, "", true));
    EXPECT_TRUE(none.planned);
    EXPECT_TRUE(none.planner_gave_up);
    EXPECT_FALSE(level_proven(none));
}

}  // namespace
