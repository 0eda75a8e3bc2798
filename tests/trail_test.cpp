// The body trail, what it marks on the board and what it draws.

#include <algorithm>
#include <vector>

#include "helpers/boards.hpp"
#include "helpers/frames.hpp"
#include "helpers/keys.hpp"
#include "helpers/pixels.hpp"
#include "helpers/scoped_swaps.hpp"
#include "play/trail.hpp"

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
        draw_alone([&] { draw_body(game.play); });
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

// The bottom-right pixel of the cell where the tail stood when the move
// began: the pending segment covers it exactly, the moving tail does not.
SheetPoint pending_probe(int col, int row) { return sheet_point_at(cell_left(col) + 39, cell_top(row) + 39); }

TEST_F(Trail, APendingSegmentShowsTheGrowthWhileTheHeadMovesIntoFood)
{
    HeadlessPlay game;
    BoardPicture rows = OPEN_BOARD;
    rows[13] = ".....*...............";
    start_labyrinth_on(game, rows);
    game.play.length = 4;
    // Four moves left: the segments stand on columns 7 to 10.
    frames(game, LEFT, 4 * cell_size);
    ASSERT_EQ(column_of_x(game.play.head_x), 6);
    look_at_pixels();
    CodedSheet sheet;
    const SpriteRect body = sprite_rect(SPR_BODY);
    const SheetPoint corner = {true, body.x + body.width - 1, body.y + body.height - 1};
    for (int k = 1; k <= cell_size + 1; ++k) {
        SCOPED_TRACE(testing::Message() << "frame " << k << " of the move into the food");
        blank_screen();
        ASSERT_TRUE(frame(game, k == 1 ? LEFT : NOTHING));
        const SheetPoint shown = pending_probe(10, START_ROW);
        if (k == cell_size) {
            // The arrival eats the food: the cell is empty, so no pending
            // picture, and the tail has moved 39 pixels on.
            EXPECT_EQ(game.play.length, 5);
            EXPECT_FALSE(shown.drawn);
        } else {
            EXPECT_EQ(game.play.length, k < cell_size ? 4 : 5);
            EXPECT_TRUE(shown.drawn && shown.x == corner.x && shown.y == corner.y)
                << "shows " << shown.x << ", " << shown.y;
        }
    }
}

TEST_F(Trail, MovingRightTheArrivalFrameLooksOneCellBeyond)
{
    HeadlessPlay game;
    BoardPicture rows = OPEN_BOARD;
    rows[13] = "...............*.....";
    start_labyrinth_on(game, rows);
    game.play.length = 1;
    // Three moves, then all but the last frame of the move to column 14.
    frames(game, RIGHT, 4 * cell_size - 1);
    look_at_pixels();
    CodedSheet sheet;
    const SpriteRect body = sprite_rect(SPR_BODY);
    const auto shows_corner = [&](const SheetPoint& p) {
        return p.drawn && p.x == body.x + body.width - 1 && p.y == body.y + body.height - 1;
    };
    blank_screen();
    // Arrival on column 14: the test looks at column 15, which holds food,
    // and draws the tail's place at the start of the move, column 12.
    ASSERT_TRUE(frame(game, NOTHING));
    ASSERT_EQ(column_of_x(game.play.head_x), 14);
    EXPECT_TRUE(shows_corner(pending_probe(12, START_ROW)));
    blank_screen();
    ASSERT_TRUE(frame(game, NOTHING));
    EXPECT_FALSE(pending_probe(12, START_ROW).drawn) << "at rest there is no pending segment";
}

}  // namespace
