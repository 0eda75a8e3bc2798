// Steering: the arrow keys, the locks, the move rhythm and the head picture.

#include <cstdlib>
#include <string>

#include "helpers/boards.hpp"
#include "helpers/frames.hpp"
#include "helpers/keys.hpp"
#include "helpers/pixels.hpp"
#include "helpers/scoped_swaps.hpp"
#include "play/steering.hpp"
#include "view/snake_picture.hpp"

namespace {

using namespace snake;

using Steering = PlayOnATinyScreen;

// Locks written as the letters of the locked directions, "LRUD".
constexpr char DIRECTION_LETTERS[DIRECTIONS + 1] = "LRUD";

void set_locks(PlayState& play, const std::string& locked)
{
    for (int d = 0; d < DIRECTIONS; ++d)
        play.locks[d] = locked.find(DIRECTION_LETTERS[d]) != std::string::npos;
}

std::string locks_of(const PlayState& play)
{
    std::string locked;
    for (int d = 0; d < DIRECTIONS; ++d)
        if (play.locks[d])
            locked += DIRECTION_LETTERS[d];
    return locked;
}

std::string motion_of(const PlayState& play)
{
    if (play.motion < HEADING_LEFT || play.motion > HEADING_DOWN)
        return "";
    return std::string(1, DIRECTION_LETTERS[play.motion - HEADING_LEFT]);
}

// Keys held together show which direction wins when one frame offers several, and how taking one
// key changes the locks that the next key meets.
const KeySet LEFT_RIGHT = keys({ALLEGRO_KEY_LEFT, ALLEGRO_KEY_RIGHT});
const KeySet UP_DOWN = keys({ALLEGRO_KEY_UP, ALLEGRO_KEY_DOWN});
const KeySet LEFT_UP = keys({ALLEGRO_KEY_LEFT, ALLEGRO_KEY_UP});
const KeySet LEFT_DOWN = keys({ALLEGRO_KEY_LEFT, ALLEGRO_KEY_DOWN});
const KeySet ALL_ARROWS = keys({ALLEGRO_KEY_LEFT, ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_UP, ALLEGRO_KEY_DOWN});

TEST_F(Steering, KeysSetHeadingMotionAndLocksByTheTable)
{
    struct Case {
        const char* name;
        const char* locks_before;
        KeySet held;
        int heading;
        const char* motion;
        const char* locks_after;
    };
    // An accepted key locks its opposite and frees the two locks across its way. From "RUD", left
    // is not locked, so it is taken: U and D go and R stays, which gives "R". From "LU" with left
    // and up held, both keys are refused, so neither can free the other and the locks stay "LU".
    const Case cases[] = {
        {"left", "", LEFT, HEADING_LEFT, "L", "R"},
        {"right", "", RIGHT, HEADING_RIGHT, "R", "L"},
        {"up", "", UP, HEADING_UP, "U", "D"},
        {"down", "", DOWN, HEADING_DOWN, "D", "U"},
        {"left refused by its lock", "L", LEFT, HEADING_NONE, "", "L"},
        {"left frees the vertical locks", "RUD", LEFT, HEADING_LEFT, "L", "R"},
        {"up frees the horizontal locks", "LR", UP, HEADING_UP, "U", "D"},
        {"left with right: left", "", LEFT_RIGHT, HEADING_LEFT, "L", "R"},
        {"left with right, left locked: right", "L", LEFT_RIGHT, HEADING_RIGHT, "R", "L"},
        {"up with down: up", "", UP_DOWN, HEADING_UP, "U", "D"},
        {"up with down, up locked: down", "U", UP_DOWN, HEADING_DOWN, "D", "U"},
        {"left with up: up", "", LEFT_UP, HEADING_UP, "U", "D"},
        // Left is accepted first and frees the up lock for the up key.
        {"left with up, up locked: still up", "U", LEFT_UP, HEADING_UP, "U", "D"},
        {"left with up, both locked: nothing", "LU", LEFT_UP, HEADING_NONE, "", "LU"},
        {"left with down, left locked: down", "L", LEFT_DOWN, HEADING_DOWN, "D", "U"},
        {"all four: up", "", ALL_ARROWS, HEADING_UP, "U", "D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a play of its own, since one frame changes the heading, the locks and the
        // position that the next row would start from.
        HeadlessPlay game;
        start_labyrinth_on(game);
        set_locks(game.play, c.locks_before);
        const int x = game.play.head_x;
        const int y = game.play.head_y;
        ASSERT_TRUE(frame(game, c.held));
        EXPECT_EQ(game.play.heading, c.heading);
        EXPECT_EQ(motion_of(game.play), c.motion);
        EXPECT_EQ(locks_of(game.play), c.locks_after);
        // An accepted key moves the head in its own frame.
        const bool moved = c.motion[0] != '\0';
        EXPECT_EQ(game.play.step, moved ? 1 : 0);
        // The distances along both axes are added, so a head that moved one pixel left and one up
        // in the same frame would give 2 and fail.
        EXPECT_EQ(std::abs(game.play.head_x - x) + std::abs(game.play.head_y - y), moved ? 1 : 0);
    }
}

// One item only: the key collision stays off, so a refusal by
// the body shows as a plain refusal.
const BoardPicture ONE_ITEM = {
    "o....................", ".....................", ".....................", ".....................",
    ".....................", ".....................", ".....................", ".....................",
    ".....................", ".....................", ".....................", ".....................",
    ".....................", ".....................", ".....................", ".....................",
    ".....................",
};

TEST_F(Steering, TheLabyrinthTurnsOnlyTowardFreeCellsOnTheBoard)
{
    struct Case {
        const char* name;
        int col, row;
        KeySet held;
        int neighbour_col, neighbour_row, neighbour_code;
        bool accepted;
    };
    // The neighbour is the cell the key leads to, written with the code under test. At the left
    // and right edges there is no such cell, so those rows name the head's own cell. The bottom
    // edge mirrors the top one: the place after row 16 of column 5 is row 0 of column 6.
    const Case cases[] = {
        {"wall", 10, 13, LEFT, 9, 13, CELL_WALL, false},
        {"body", 10, 13, RIGHT, 11, 13, CELL_BODY, false},
        {"item", 10, 13, UP, 10, 12, CELL_ITEM, true},
        {"food", 10, 13, DOWN, 10, 14, CELL_FOOD, true},
        {"unused code 4", 10, 13, LEFT, 9, 13, 4, false},
        // The test is a signed comparison with 2.
        {"negative code from a level file", 10, 13, LEFT, 9, 13, -1, true},
        {"left edge", 0, 5, LEFT, 0, 5, CELL_EMPTY, false},
        {"right edge", 20, 5, RIGHT, 20, 5, CELL_EMPTY, false},
        // Column-major storage puts the bottom of column 4 just before the
        // top of column 5; it must not be read as the cell above.
        {"top edge", 5, 0, UP, 4, 16, CELL_EMPTY, false},
        {"bottom edge", 5, 16, DOWN, 6, 0, CELL_EMPTY, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessPlay game;
        start_labyrinth_on(game, ONE_ITEM);
        place_head(game.play, c.col, c.row);
        // Written after the play has started and the head is placed, so that this code is the one
        // the turn meets. The edge rows put an empty cell here, which leaves the edge itself as
        // the only ground for a refusal.
        Board[c.neighbour_col][c.neighbour_row] = c.neighbour_code;
        // With no lock set, a refusal can come only from the board.
        set_locks(game.play, "");
        ASSERT_TRUE(frame(game, c.held));
        if (c.accepted) {
            EXPECT_NE(game.play.heading, HEADING_NONE);
            EXPECT_EQ(game.play.step, 1);
        } else {
            // A refused key must leave no trace: had it set its locks all the same, the opposite
            // direction would be barred without any move having been made.
            EXPECT_EQ(game.play.heading, HEADING_NONE);
            EXPECT_EQ(motion_of(game.play), "");
            EXPECT_EQ(locks_of(game.play), "");
            EXPECT_EQ(game.play.step, 0);
            EXPECT_EQ(game.play.head_x, cell_left(c.col));
            EXPECT_EQ(game.play.head_y, cell_top(c.row));
        }
        // Holds for both outcomes: a turn refused by a wall or the body is not a crash.
        EXPECT_EQ(game.play.collided, 0);
    }
}

TEST_F(Steering, AHeldKeyDrivesTheLabyrinthHeadAPixelAFrameUntilAWall)
{
    HeadlessPlay game;
    BoardPicture rows = OPEN_BOARD;
    // The wall is the character at index 15, in the row the head starts in.
    rows[13] = "...............#.....";
    start_labyrinth_on(game, rows);
    const int start_x = game.play.head_x;
    // Four free cells to the right of column 10, then the wall at 15.
    const int free_frames = 4 * cell_size;
    // The key stays held for 60 frames past the last free pixel, to show that the head rests at
    // the wall and neither creeps on nor starts a new step.
    for (int k = 1; k <= free_frames + 60; ++k) {
        ASSERT_TRUE(frame(game, RIGHT));
        // The distance stops growing at the wall. With cells of 40 pixels there are 160 free
        // frames: after frame 41 the head is 41 pixels on at step 1, and from frame 160 on it
        // stays at 160 with step 0.
        const int travelled = std::min(k, free_frames);
        ASSERT_EQ(game.play.step, travelled % cell_size) << "after frame " << k;
        ASSERT_EQ(game.play.head_x, start_x + travelled) << "after frame " << k;
        ASSERT_EQ(game.play.head_y, cell_top(13));
    }
    EXPECT_EQ(column_of_x(game.play.head_x), 14);
    EXPECT_EQ(motion_of(game.play), "");
    EXPECT_EQ(locks_of(game.play), "L") << "the locks outlive the stop";
}

TEST_F(Steering, TheLabyrinthLocksOutliveTheStop)
{
    HeadlessPlay game;
    start_labyrinth_on(game);
    // One whole cell, so the step is back at 0 and the next frame reads the keys again. The move
    // has left the left direction locked.
    frames(game, RIGHT, cell_size);
    ASSERT_EQ(game.play.step, 0);
    ASSERT_TRUE(frame(game, LEFT));
    EXPECT_EQ(game.play.step, 0) << "left refused right after a move to the right";
    ASSERT_TRUE(frame(game, UP));
    EXPECT_EQ(game.play.heading, HEADING_UP);
    // The frame that took the up key was the first of its move, so one frame less than a cell
    // finishes it. No key is needed to complete a move once it has begun.
    frames(game, NOTHING, cell_size - 1);
    ASSERT_TRUE(frame(game, LEFT));
    EXPECT_EQ(game.play.heading, HEADING_LEFT) << "an up move has freed the left lock";
}

TEST_F(Steering, TheClassicHeadWaitsForTheFirstKeyWithTheReadyPicture)
{
    HeadlessPlay game;
    start_classic_with_food(game);
    // A hundred frames are more than two classic moves of 39, so a head that set off by itself
    // would be well away from its start.
    frames(game, NOTHING, 100);
    EXPECT_EQ(game.play.step, 0);
    EXPECT_EQ(game.play.heading, HEADING_READY);
    EXPECT_EQ(game.play.head_x, cell_left(START_COL));
    EXPECT_EQ(game.play.head_y, cell_top(START_ROW));
}

TEST_F(Steering, TheClassicHeadTurnsOnlyAtACellBoundary)
{
    HeadlessPlay game;
    start_classic_with_food(game);
    const int cs = CLASSIC_GEOMETRY.cell_size;
    // The keys are held through all the frames of a stretch, while the heading and the step are
    // those expected after its last one. The stretches share one play, so each starts where the
    // one before ended and their order matters.
    struct Stretch {
        const char* name;
        KeySet held;
        int frames;
        int heading;
        int step;
    };
    // A move is 39 frames; after frame 39, 78, 117 the head is on a boundary.
    const Stretch stretches[] = {
        {"the first key", RIGHT, 1, HEADING_RIGHT, 1},
        {"left is not read mid-move", LEFT, cs - 1, HEADING_RIGHT, 0},
        {"left is refused at the boundary", LEFT, 1, HEADING_RIGHT, 1},
        {"up is not read mid-move", UP, cs - 1, HEADING_RIGHT, 0},
        {"up is taken at the boundary", UP, 1, HEADING_UP, 1},
        {"up again", NOTHING, cs - 1, HEADING_UP, 0},
        {"now left is accepted", LEFT, 1, HEADING_LEFT, 1},
    };
    // The expected corner is carried from stretch to stretch, so a pixel lost or gained in one
    // shows in all that follow.
    int x = game.play.head_x;
    int y = game.play.head_y;
    for (const Stretch& s : stretches) {
        SCOPED_TRACE(s.name);
        frames(game, s.held, s.frames);
        EXPECT_EQ(game.play.heading, s.heading);
        EXPECT_EQ(game.play.step, s.step);
        // Only right, left and up occur in the table; a stretch heading down would need a case of
        // its own below. Screen rows count downward, so up is -1.
        const int d_x = s.heading == HEADING_RIGHT ? 1 : s.heading == HEADING_LEFT ? -1 : 0;
        const int d_y = s.heading == HEADING_UP ? -1 : 0;
        // A turn is taken before the advance of its frame, so every frame of
        // a stretch moves the head the way it heads at the end.
        x += d_x * s.frames;
        y += d_y * s.frames;
        EXPECT_EQ(game.play.head_x, x);
        EXPECT_EQ(game.play.head_y, y);
        EXPECT_EQ(game.play.collided, 0);
    }
}

TEST_F(Steering, TheHeadIsDrawnAtCellSizeFromItsHeadingRow)
{
    look_at_pixels();
    for (const VariantGeometry& geometry : {CLASSIC_GEOMETRY, LABYRINTH_GEOMETRY}) {
        SCOPED_TRACE(geometry.variant);
        HeadlessPlay game;
        start_play(game, geometry);
        place_head(game.play, START_COL, START_ROW);
        CodedSheet sheet;
        for (int heading = HEADING_NONE; heading <= HEADING_READY; ++heading) {
            game.play.heading = static_cast<Heading>(heading);
            note_head(game.play, game.play.outcome_frames, game.play.scene);
            draw_alone([&] { draw_head(game.play.scene); });
            const int x = game.play.head_x;
            const int y = game.play.head_y;
            EXPECT_EQ(drawn_box(0, 0, DISPLAY_WIDTH - 1, DISPLAY_HEIGHT - 1),
                      covering(x, y, cell_size, cell_size));
            const SpriteRect row = sprite_rect(SPR_HEAD, heading);
            EXPECT_EQ(row.y, 40 * (heading + 1));
            EXPECT_TRUE(inside(sheet_point_at(x, y), row)) << "heading " << heading;
            EXPECT_TRUE(inside(sheet_point_at(x + cell_size - 1, y + cell_size - 1), row)) << "heading " << heading;
        }
    }
}

TEST_F(Steering, DuringAnOutcomeTheHeadGrowsAroundAFixedPoint)
{
    look_at_pixels();
    struct Case {
        int f;
        int offset;  // of the picture's corner from the head's corner
    };
    CodedSheet sheet;
    for (const Case& c : {Case{1, 19}, Case{2, 18}, Case{3, 18}, Case{80, -21}, Case{120, -41}}) {
        for (const VariantGeometry& geometry : {CLASSIC_GEOMETRY, LABYRINTH_GEOMETRY}) {
            SCOPED_TRACE(testing::Message() << "f " << c.f << ", variant " << geometry.variant);
            HeadlessPlay game;
            start_play(game, geometry);
            place_head(game.play, START_COL, START_ROW);
            game.play.heading = HEADING_CRASHED;
            game.play.outcome_frames = c.f;
            note_head(game.play, game.play.outcome_frames, game.play.scene);
            draw_alone([&] { draw_head(game.play.scene); });
            const int x = game.play.head_x + c.offset;
            const int y = game.play.head_y + c.offset;
            EXPECT_EQ(drawn_box(0, 0, DISPLAY_WIDTH - 1, DISPLAY_HEIGHT - 1), covering(x, y, c.f, c.f));
            EXPECT_TRUE(inside(sheet_point_at(x, y), sprite_rect(SPR_HEAD, HEADING_CRASHED)));
        }
    }
}

}  // namespace
