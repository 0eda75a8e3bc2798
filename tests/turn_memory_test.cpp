// Turns remembered: an arrow pressed during a move turns the snake at the
// next cell boundary, as if it were held there; and with only held keys
// counting, the arrows are read as they always were.

#include <string>
#include <vector>

#include "helpers/boards.hpp"
#include "helpers/frames.hpp"
#include "helpers/keys.hpp"
#include "play/steering.hpp"
#include "world/settings.hpp"

namespace {

using namespace snake;

using TurnMemory = PlayOnATinyScreen;

// What a script does at one frame's poll: the keys it holds, and the keys
// tapped (down and up again) just before it.
struct Press {
    int frame;  // from 1
    KeySet tapped;
    KeySet held;
    int frames_held;  // the held keys stay down this many polls
};

// Runs `frames` frames of `game`, holding `base` at every poll but for
// what the presses add.
void play_presses(HeadlessPlay& game, int frames, const KeySet& base, const std::vector<Press>& presses)
{
    std::vector<KeySet> held(frames + 1, base);
    for (const Press& p : presses)
        for (int f = p.frame; f < p.frame + p.frames_held && f <= frames; ++f)
            held[f] |= p.held;
    for (int f = 1; f <= frames; ++f) {
        for (const Press& p : presses)
            if (p.frame == f && p.tapped.any())
                tap_keys(p.tapped);
        ASSERT_TRUE(frame(game, held[f])) << "frame " << f;
    }
}

Press tap(int frame, const KeySet& keys) { return {frame, keys, NOTHING, 0}; }
Press hold(int frame, const KeySet& keys, int polls) { return {frame, NOTHING, keys, polls}; }

// The cell the head stands on, as "col,row".
std::string cell_of(const PlayState& play)
{
    return std::to_string(column_of_x(play.head_x)) + "," + std::to_string(row_of_y(play.head_y));
}

// Classic: the first frame sends the snake right from (10, 13); a move is
// 39 frames, so the head is on a boundary after frames 39, 78 and 117, and
// on the cells right of the start after 39 and 78 frames of going right.
TEST_F(TurnMemory, AClassicTurnPressedDuringAMoveIsTakenAtTheNextBoundary)
{
    struct Case {
        const char* what;
        std::vector<Press> presses;
        int frames;
        int remember;
        const char* cell;  // where the head stands after `frames`
        int heading;
    };
    const Case cases[] = {
        {"a tap shorter than a frame", {tap(10, UP)}, 78, 1, "11,12", HEADING_UP},
        {"a tap of a few frames", {hold(10, UP, 5)}, 78, 1, "11,12", HEADING_UP},
        {"only held keys count: the tap is lost", {tap(10, UP)}, 78, 0, "12,13", HEADING_RIGHT},
        {"only held keys count: so is the short press", {hold(10, UP, 5)}, 78, 0, "12,13", HEADING_RIGHT},
        {"two taps in one move, one boundary each", {tap(10, UP), tap(20, LEFT)}, 117, 1, "10,12", HEADING_LEFT},
        {"a tap the lock refuses is dropped", {tap(10, LEFT)}, 117, 1, "13,13", HEADING_RIGHT},
        {"a refused tap costs the one after it a boundary", {tap(10, LEFT), tap(12, UP)}, 117, 1, "12,12",
         HEADING_UP},
        {"a third tap in one move is forgotten", {tap(5, UP), tap(10, LEFT), tap(15, DOWN)}, 156, 1, "9,12",
         HEADING_LEFT},
        {"a key held through the boundary acts as ever", {hold(30, DOWN, 15)}, 78, 1, "11,14", HEADING_DOWN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessPlay game;
        start_classic_with_food(game);
        game.play.remember_turns = c.remember;
        ASSERT_TRUE(frame(game, RIGHT));
        play_presses(game, c.frames - 1, NOTHING, c.presses);
        EXPECT_EQ(game.play.step, 0) << "on a boundary";
        EXPECT_EQ(cell_of(game.play), c.cell);
        EXPECT_EQ(game.play.heading, c.heading);
        EXPECT_EQ(game.play.collided, 0);
    }
}

// Labyrinth: the head rests on every cell; one press, one cell.
TEST_F(TurnMemory, ALabyrinthTurnPressedDuringAMoveMovesTheHeadOnFromTheNextCell)
{
    struct Case {
        const char* what;
        const char* row_12;  // the row above the start row
        KeySet held;         // held from the first frame on
        int held_frames;
        std::vector<Press> presses;
        int remember;
        const char* cell;  // where the head stands after 120 frames
    };
    const char* open = ".....................";
    const Case cases[] = {
        {"one cell right, a tap up on the way", open, RIGHT, 1, {tap(10, UP)}, 1, "11,12"},
        {"only held keys count: it stops after the first cell", open, RIGHT, 1, {tap(10, UP)}, 0, "11,13"},
        {"a tap at rest, shorter than a frame", open, NOTHING, 0, {tap(1, LEFT)}, 1, "9,13"},
        {"two taps right: two more cells", open, RIGHT, 1, {tap(10, RIGHT), tap(20, RIGHT)}, 1, "13,13"},
        {"a tap toward a wall is dropped, not kept", "...........#.........", RIGHT, 1, {tap(10, UP)}, 1, "11,13"},
        {"right held, up tapped: up at the boundary, then right again", open, RIGHT, 120, {tap(10, UP)}, 1,
         "12,12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessPlay game;
        BoardPicture rows = OPEN_BOARD;
        rows[12] = c.row_12;
        start_labyrinth_on(game, rows);
        game.play.remember_turns = c.remember;
        std::vector<Press> presses = c.presses;
        if (c.held_frames > 0)
            presses.push_back(hold(1, c.held, c.held_frames));
        play_presses(game, 120, NOTHING, presses);
        EXPECT_EQ(cell_of(game.play), c.cell);
        EXPECT_EQ(game.play.collided, 0);
        EXPECT_EQ(game.play.lives, 5);
    }
}

TEST_F(TurnMemory, ATurnRememberedTowardTheBodyCostsALifeAsAHeldKeyWould)
{
    HeadlessPlay game;
    BoardPicture rows = OPEN_BOARD;
    rows[12] = "...........b.........";
    start_labyrinth_on(game, rows);
    game.play.remember_turns = 1;
    play_presses(game, 41, NOTHING, {hold(1, RIGHT, 1), tap(10, UP)});
    EXPECT_EQ(game.play.collided, 1);
}

// A frozen snake takes no turns, and the next play starts without any the
// crash left behind.
TEST_F(TurnMemory, TapsUnderAnOutcomeAreNotTakenByTheNextPlay)
{
    HeadlessPlay game;
    start_classic_with_food(game);
    game.play.remember_turns = 1;
    // Up from row 13 runs off the top edge after 13 cells.
    ASSERT_TRUE(frame(game, UP));
    for (int f = 0; f < 14 * 39 && game.play.outcome == OUTCOME_NONE; ++f)
        ASSERT_TRUE(frame(game, NOTHING));
    ASSERT_NE(game.play.outcome, OUTCOME_NONE);
    tap_keys(LEFT);
    ASSERT_TRUE(frame(game, NOTHING));
    tap_keys(DOWN);
    while (game.play.outcome != OUTCOME_NONE)
        ASSERT_TRUE(frame(game, ENTER));
    frames(game, NOTHING, 5);
    EXPECT_EQ(game.play.step, 0);
    EXPECT_EQ(game.play.heading, HEADING_NONE) << "the new play waits for its first key";
}

TEST_F(TurnMemory, APadsDirectionPressedDuringAMoveIsRememberedToo)
{
    HeadlessPlay game;
    start_classic_with_food(game);
    game.play.remember_turns = 1;
    ASSERT_TRUE(frame(game, RIGHT));
    frames(game, NOTHING, 10);
    PadState dpad_up;
    dpad_up.dpad_y = -1.0f;
    hold_pads({dpad_up});
    frames(game, NOTHING, 67);
    EXPECT_EQ(cell_of(game.play), "11,12");
    EXPECT_EQ(game.play.heading, HEADING_UP);
}

TEST_F(TurnMemory, APlayTakesTheTurnRuleOfTheSettings)
{
    for (int rule : {TURNS_REMEMBERED, TURNS_HELD}) {
        ScopedSwap<int> turns{settings.turns, rule};
        HeadlessPlay game;
        start_classic_with_food(game);
        EXPECT_EQ(game.play.remember_turns, rule == TURNS_REMEMBERED ? 1 : 0);
    }
}

}  // namespace
