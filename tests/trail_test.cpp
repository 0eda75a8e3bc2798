// The body trail, what it marks on the board and what it draws.

#include <algorithm>
#include <vector>

#include "helpers/boards.hpp"
#include "helpers/frames.hpp"
#include "helpers/keys.hpp"
#include "helpers/pixels.hpp"
#include "helpers/scoped_swaps.hpp"
#include "play/trail.hpp"
#include "view/snake_picture.hpp"

namespace {

using namespace snake;

using Trail = PlayOnATinyScreen;

std::vector<int> body_columns_of_row(int row)
{
    std::vector<int> columns;
    for (int col = 0; col < BOARD_COLS; ++col)
        if (Board[col][row] == CELL_BODY)
            columns.push_back(col);
    return columns;
}

// Columns from `from` down to `to`, in increasing order.
std::vector<int> columns_between(int to, int from)
{
    std::vector<int> columns;
    for (int col = to; col <= from; ++col)
        columns.push_back(col);
    return columns;
}

TEST_F(Trail, OnlyEntriesOneToLengthMinusTwoStayMarked)
{
    for (int length : {0, 1, 2, 3, 5}) {
        SCOPED_TRACE(testing::Message() << "length " << length);
        HeadlessPlay game;
        start_labyrinth_on(game);
        game.play.length = length;
        // Six moves to the right, then a frame at rest on column 16.
        frames(game, RIGHT, 6 * cell_size);
        ASSERT_TRUE(frame(game));
        const int head = column_of_x(game.play.head_x);
        ASSERT_EQ(head, 16);
        // Entry 0 (the cell right behind the head) is never marked and the
        // tail's cell is emptied: the marks are the cells two to
        // length - 1 behind the head.
        const std::vector<int> expected =
            length >= 3 ? columns_between(head - length + 1, head - 2) : std::vector<int>{};
        EXPECT_EQ(body_columns_of_row(START_ROW), expected);
        EXPECT_EQ(count_cells(CELL_BODY), static_cast<int>(expected.size()));
    }
}

TEST_F(Trail, AClassicStraightRunMarksTheCellsBetweenItsEnds)
{
    HeadlessPlay game;
    start_classic_with_food(game);
    const int length = 5;
    game.play.length = length;
    // The run starts on column 1; the trail starts out filled with that
    // resting position, as it is with the start cell in a real play.
    place_head(game.play, 1, START_ROW);
    std::fill(game.trail_x.begin(), game.trail_x.end(), cell_left(1));
    std::fill(game.trail_y.begin(), game.trail_y.end(), cell_top(START_ROW));
    // Nine moves, then ten frames into the move that begins on column 10.
    frames(game, RIGHT, 9 * cell_size + 10);
    ASSERT_EQ(game.play.collided, 0);
    const int began = game.play.head_col;
    ASSERT_EQ(began, 10);
    EXPECT_EQ(body_columns_of_row(START_ROW), columns_between(began - (length - 1), began - 2));
    EXPECT_EQ(Board[began - 1][START_ROW], CELL_EMPTY) << "the cell directly behind";
    EXPECT_EQ(Board[began - length][START_ROW], CELL_EMPTY) << "the tail's cell";
}

TEST_F(Trail, TheClassicStartCellIsEmptiedHalfwayThroughTheMove)
{
    HeadlessPlay game;
    start_classic_with_food(game);
    Board[START_COL][START_ROW] = CELL_BODY;
    // In frame k the classic part sees step k - 1.
    frames(game, RIGHT, 19);
    EXPECT_EQ(Board[START_COL][START_ROW], CELL_BODY) << "step 18 at the start of frame 19";
    ASSERT_TRUE(frame(game, RIGHT));
    EXPECT_EQ(Board[START_COL][START_ROW], CELL_EMPTY) << "step 19 = 39 / 2 at the start of frame 20";
}

TEST_F(Trail, TheBodyIsDrawnFromTheTrailAtCellSize)
{
    look_at_pixels();
    for (const VariantGeometry& geometry : {CLASSIC_GEOMETRY, LABYRINTH_GEOMETRY}) {
        SCOPED_TRACE(geometry.variant);
        HeadlessPlay game;
        {
            TinyScreen tiny;
            if (geometry.variant == VARIANT_LABYRINTH)
                start_labyrinth_on(game);
            else
                start_classic_with_food(game);
            game.play.length = 1;
            frames(game, RIGHT, 2 * cell_size);
        }
        CodedSheet sheet;
        // Both on a cell boundary, two cells on: the segment is one behind.
        note_body(game.play, game.play.scene);
        draw_alone([&] { draw_body(game.play.scene); });
        const int x = game.play.trail_x[game.play.step * TRAIL_ENTRIES];
        const int y = game.play.trail_y[game.play.step * TRAIL_ENTRIES];
        EXPECT_EQ(x, game.play.head_x - cell_size) << "one cell behind the head";
        EXPECT_EQ(drawn_box(0, 0, DISPLAY_WIDTH - 1, DISPLAY_HEIGHT - 1), covering(x, y, cell_size, cell_size));
        const SpriteRect body = sprite_rect(SPR_BODY);
        EXPECT_EQ(body.x, cell_size) << "the classic body sits a pixel up and left of the labyrinth's";
        EXPECT_TRUE(inside(sheet_point_at(x, y), body));
        EXPECT_TRUE(inside(sheet_point_at(x + cell_size - 1, y + cell_size - 1), body));
    }
}

// The pending segment: while the head travels into food, the place where
// the tail stood when the move began is drawn too, so the snake looks grown
// before the bite. Each direction in turn, the snake straight behind the
// head from the start cell (10, 13). A head moving left or up is inside
// its destination cell from the first pixel; one moving right or down is
// still in its start cell and looks at the next one over.
struct PendingDirection {
    const char* name;
    const KeySet& key;
    int d_col, d_row;
    // The corner of a cell that a tail moving this way leaves first.
    int probe_x, probe_y;
    // On the frame that arrives in a cell, the head moving this way still
    // looks one cell beyond it.
    bool arrival_looks_beyond;
};

const PendingDirection PENDING_DIRECTIONS[] = {
    {"left", LEFT, -1, 0, 39, 39, false},
    {"right", RIGHT, 1, 0, 0, 39, true},
    {"up", UP, 0, -1, 39, 39, false},
    {"down", DOWN, 0, 1, 39, 0, true},
};

// The food three cells from the start cell in the direction's way; a
// labyrinth snake of `length` driven toward it for two moves but the last
// `frames_short` frames, drawn where nobody looks.
void move_toward_food(HeadlessPlay& game, const PendingDirection& d, int length, int frames_short)
{
    TinyScreen tiny;
    start_labyrinth_on(game);
    Board[START_COL + 3 * d.d_col][START_ROW + 3 * d.d_row] = CELL_FOOD;
    game.play.length = length;
    frames(game, d.key, 2 * cell_size - frames_short);
}

// What the screen shows at the direction's probe of the start cell.
SheetPoint start_cell_probe(const PendingDirection& d)
{
    return sheet_point_at(cell_left(START_COL) + d.probe_x, cell_top(START_ROW) + d.probe_y);
}

TEST_F(Trail, APendingSegmentShowsTheGrowthWhileTheHeadMovesIntoFood)
{
    for (const PendingDirection& d : PENDING_DIRECTIONS) {
        SCOPED_TRACE(d.name);
        HeadlessPlay game;
        // Two moves: the segments stand on the first cell and the start
        // cell; the third move goes into the food.
        move_toward_food(game, d, 2, 0);
        ASSERT_EQ(game.play.head_x, cell_left(START_COL + 2 * d.d_col));
        ASSERT_EQ(game.play.head_y, cell_top(START_ROW + 2 * d.d_row));
        look_at_pixels();
        CodedSheet sheet;
        const SpriteRect body = sprite_rect(SPR_BODY);
        const SheetPoint corner = {true, body.x + d.probe_x, body.y + d.probe_y};
        for (int k = 1; k <= cell_size + 1; ++k) {
            SCOPED_TRACE(testing::Message() << "frame " << k << " of the move into the food");
            blank_screen();
            ASSERT_TRUE(frame(game, k == 1 ? d.key : NOTHING));
            const SheetPoint shown = start_cell_probe(d);
            if (k == cell_size) {
                // The arrival eats the food: the cell is empty, so no pending
                // picture, and the tail has moved 39 pixels on.
                EXPECT_EQ(game.play.length, 3);
                EXPECT_FALSE(shown.drawn);
            } else {
                // Before the arrival the pending segment stands there, after
                // it the grown snake's own last segment.
                EXPECT_EQ(game.play.length, k < cell_size ? 2 : 3);
                EXPECT_TRUE(shown.drawn && shown.x == corner.x && shown.y == corner.y)
                    << "shows " << shown.x << ", " << shown.y;
            }
        }
        EXPECT_TRUE(Board[START_COL + 3 * d.d_col][START_ROW + 3 * d.d_row] != CELL_FOOD) << "eaten";
    }
}

TEST_F(Trail, OnTheArrivalFrameARightOrDownMoveLooksOneCellBeyond)
{
    for (const PendingDirection& d : PENDING_DIRECTIONS) {
        SCOPED_TRACE(d.name);
        HeadlessPlay game;
        // One segment; all but the last frame of the second move, so the
        // next frame arrives in the cell just short of the food.
        move_toward_food(game, d, 1, 1);
        look_at_pixels();
        CodedSheet sheet;
        blank_screen();
        ASSERT_TRUE(frame(game, NOTHING));
        ASSERT_EQ(game.play.head_x, cell_left(START_COL + 2 * d.d_col));
        ASSERT_EQ(game.play.head_y, cell_top(START_ROW + 2 * d.d_row));
        EXPECT_EQ(start_cell_probe(d).drawn, d.arrival_looks_beyond)
            << "the tail's place at the start of the move, the start cell";
        blank_screen();
        ASSERT_TRUE(frame(game, NOTHING));
        EXPECT_FALSE(start_cell_probe(d).drawn) << "at rest there is no pending segment";
        EXPECT_EQ(game.play.length, 1);
    }
}

}  // namespace
