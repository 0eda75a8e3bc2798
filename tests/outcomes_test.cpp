// Outcomes: crashes, the collapse, cleared levels, time-up, lives and the
// outcome banner.

#include <climits>
#include <cstddef>
#include <string>
#include <vector>

#include "helpers/boards.hpp"
#include "helpers/frames.hpp"
#include "helpers/keys.hpp"
#include "helpers/pixels.hpp"
#include "helpers/sample_log.hpp"
#include "helpers/scoped_swaps.hpp"
#include "play/outcomes.hpp"
#include "view/snake_picture.hpp"

namespace {

using namespace snake;

using Outcomes = PlayOnATinyScreen;

void expect_frozen(const PlayState& play)
{
    EXPECT_EQ(play.step, 1);
    EXPECT_EQ(play.motion, HEADING_NONE);
    for (bool lock : play.locks)
        EXPECT_FALSE(lock);
}

TEST_F(Outcomes, TheClassicHeadCrashesOnePixelOffTheBoard)
{
    const int cs = CLASSIC_GEOMETRY.cell_size;
    const int bx = CLASSIC_GEOMETRY.board_x;
    const int by = CLASSIC_GEOMETRY.board_y;
    struct Case {
        const char* name;
        int col, row;
        KeySet held;
        bool crashes;
        int x, y;  // where the head is after the first frame
    };
    const Case cases[] = {
        {"left from column 0", 0, 5, LEFT, true, bx - 1, by + 5 * cs},
        {"right from column 20", 20, 5, RIGHT, true, bx + 20 * cs + 1, by + 5 * cs},
        {"up from row 0", 5, 0, UP, true, bx + 5 * cs, by - 1},
        {"down from row 16", 5, 16, DOWN, true, bx + 5 * cs, by + 16 * cs + 1},
        {"down along the last column", 20, 5, DOWN, false, bx + 20 * cs, by + 5 * cs + 1},
        {"right along the last row", 5, 16, RIGHT, false, bx + 5 * cs + 1, by + 16 * cs},
        {"up along the first column", 0, 5, UP, false, bx, by + 5 * cs - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessPlay game;
        start_classic_with_food(game, 10, 8);
        place_head(game.play, c.col, c.row);
        ASSERT_TRUE(frame(game, c.held));
        EXPECT_EQ(game.play.head_x, c.x);
        EXPECT_EQ(game.play.head_y, c.y);
        EXPECT_EQ(game.play.collided, c.crashes ? 1 : 0);
        if (c.crashes) {
            EXPECT_EQ(game.play.outcome, OUTCOME_CRASHED);
            EXPECT_EQ(game.play.heading, HEADING_CRASHED);
            expect_frozen(game.play);
        } else {
            frames(game, c.held, cs - 1);
            EXPECT_EQ(game.play.collided, 0) << "a whole move along the edge";
            EXPECT_EQ(game.play.step, 0);
        }
    }
}

TEST_F(Outcomes, TheClassicCellAheadCrashesOnTheBodyNotOnTheFood)
{
    for (int ahead : {CELL_BODY, CELL_ITEM}) {
        SCOPED_TRACE(ahead);
        HeadlessPlay game;
        start_classic_with_food(game, 0, 0);
        Board[START_COL + 1][START_ROW] = ahead;
        ASSERT_TRUE(frame(game, RIGHT));
        EXPECT_EQ(game.play.collided, ahead == CELL_BODY ? 1 : 0) << "from the first frame of the move";
    }
}

TEST_F(Outcomes, AClassicCrashSoundsInEveryFrameAndGrowsTheBanner)
{
    HeadlessPlay game;
    start_classic_with_food(game);
    place_head(game.play, 0, 5);
    ASSERT_TRUE(frame(game, LEFT));
    for (int f = 1;; ++f) {
        ASSERT_EQ(game.play.outcome_frames, f);
        ASSERT_EQ(heard(SOUND_CRASH).size(), static_cast<std::size_t>(f));
        if (f == 79)
            break;
        ASSERT_TRUE(frame(game, LEFT));
    }
    // The 80th frame waits for Enter and starts a new play.
    ASSERT_TRUE(frame(game, ENTER));
    EXPECT_EQ(game.play.outcome, OUTCOME_NONE);
    EXPECT_EQ(game.play.collided, 0);
    EXPECT_EQ(game.play.step, 0);
    EXPECT_EQ(game.play.head_x, cell_left(START_COL));
}

TEST_F(Outcomes, PressingTowardTheBodyCollidesOnlyWithTwoOrMoreItemsLeft)
{
    struct Case {
        const char* name;
        int items;
        int col;  // of the head, on row 13
        int neighbour_code;
        int collided;
    };
    const Case cases[] = {
        {"body, two items", 2, 10, CELL_BODY, 1},
        {"body, one item", 1, 10, CELL_BODY, 0},
        {"a code above 5 from a level file", 2, 10, 9, 1},
        {"wall", 2, 10, CELL_WALL, 0},
        {"board edge", 2, 0, CELL_EMPTY, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessPlay game;
        start_labyrinth_on(game);
        if (c.items == 1)
            Board[20][0] = CELL_EMPTY;
        place_head(game.play, c.col, START_ROW);
        if (c.col > 0)
            Board[c.col - 1][START_ROW] = c.neighbour_code;
        ASSERT_TRUE(frame(game, LEFT));
        EXPECT_EQ(game.play.collided, c.collided);
        EXPECT_EQ(game.play.lives, c.collided ? 4 : 5);
    }
}

TEST_F(Outcomes, TheLabyrinthCollapseTakesOneSegmentAFrame)
{
    struct Case {
        int length;
        int frames;  // until the collapse has ended
        int banner_start;
    };
    // Length 0 can only meet a body code from a level file; the collapse
    // then ends at once and the length stays 0.
    for (const Case& c : {Case{4, 4, 5}, Case{1, 1, 2}, Case{0, 1, 2}, Case{79, 79, 80}, Case{100, 100, 80}}) {
        SCOPED_TRACE(testing::Message() << "length " << c.length);
        HeadlessPlay game;
        start_labyrinth_on(game);
        Board[START_COL - 1][START_ROW] = CELL_BODY;
        game.play.length = c.length;
        for (int k = 1; k <= c.frames; ++k) {
            const double before = host.now;
            ASSERT_TRUE(frame(game, k == 1 ? LEFT : NOTHING));
            ASSERT_GE(host.now - before, 0.05) << "frame " << k;
            ASSERT_EQ(game.play.length, std::max(c.length - k, 0));
            ASSERT_EQ(game.play.heading, HEADING_CRASHED);
            if (k < c.frames) {
                ASSERT_EQ(game.play.outcome, OUTCOME_NONE) << "frame " << k;
                ASSERT_EQ(game.play.outcome_frames, k);
                ASSERT_EQ(game.play.lives, 5);
                ASSERT_TRUE(heard(SOUND_LIFE_LOST).empty());
            }
        }
        EXPECT_EQ(game.play.outcome, OUTCOME_CRASHED);
        EXPECT_EQ(game.play.outcome_frames, c.banner_start);
        EXPECT_EQ(heard(SOUND_CRASH).size(), 1u) << "one crash sound for the whole collapse";
        EXPECT_EQ(heard(SOUND_CRASH)[0].flip, 1) << "in the collapse's first frame";
        EXPECT_EQ(game.play.lives, 4) << "taken in the frame the collapse ends";
        EXPECT_EQ(game.play.banner_frames, 1);
        ASSERT_EQ(heard(SOUND_LIFE_LOST).size(), 1u);
        EXPECT_EQ(heard(SOUND_LIFE_LOST)[0].flip, c.frames);
        expect_frozen(game.play);

        frames(game, NOTHING, 3);
        EXPECT_EQ(game.play.length, 0);
        EXPECT_EQ(game.play.lives, 4);
        EXPECT_EQ(game.play.banner_frames, 4);
        EXPECT_EQ(heard(SOUND_CRASH).size(), 1u);
    }
}

TEST_F(Outcomes, TimeRunningOutDuringTheCollapseStopsItWithTheSegmentsLeft)
{
    HeadlessPlay game;
    start_labyrinth_on(game);
    Board[START_COL - 1][START_ROW] = CELL_BODY;
    game.play.length = 10;
    ASSERT_TRUE(frame(game, LEFT));
    frames(game, NOTHING, 2);
    ASSERT_EQ(game.play.length, 7);
    game.play.clock_seconds = 0;
    ASSERT_TRUE(frame(game));
    EXPECT_EQ(game.play.length, 6);
    EXPECT_EQ(game.play.outcome, OUTCOME_TIME_UP);
    EXPECT_EQ(game.play.lives, 4);
    frames(game, NOTHING, 5);
    EXPECT_EQ(game.play.length, 6);
    EXPECT_EQ(game.play.outcome, OUTCOME_TIME_UP);
    EXPECT_EQ(game.play.lives, 4);
}

// The board of a level whose last item has just gone.
void clear_the_board(HeadlessPlay& game, int level_number, int lives, int bonus_lives)
{
    level = level_number;
    game.play.level_count = 20;
    game.play.lives = lives;
    game.play.bonus_lives = bonus_lives;
    clear_board();
}

TEST_F(Outcomes, ClearingALevelGrantsAtMostTwoExtraLivesARun)
{
    struct Case {
        int level;
        int lives, bonus_lives;
        int lives_after, bonus_after;
    };
    const Case cases[] = {
        {5, 4, 0, 5, 1},
        {7, 5, 0, 5, 0},
        {12, 3, 0, 5, 2},  // two lives, in two consecutive frames
        {12, 3, 2, 3, 2},  // never a third
        {12, 4, 1, 5, 2},
        {9, 3, 1, 3, 1},  // the second only from level 10
        {4, 2, 0, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", lives " << c.lives << ", extra "
                                        << c.bonus_lives);
        HeadlessPlay game;
        start_labyrinth_on(game);
        clear_the_board(game, c.level, c.lives, c.bonus_lives);
        frames(game, NOTHING, 3);
        EXPECT_EQ(game.play.outcome, OUTCOME_CLEARED);
        EXPECT_EQ(game.play.heading, HEADING_READY);
        EXPECT_EQ(game.play.lives, c.lives_after);
        EXPECT_EQ(game.play.bonus_lives, c.bonus_after);
        EXPECT_EQ(game.play.banner_frames, 3);
        EXPECT_EQ(heard(SOUND_LEVEL_CLEARED).size(), 3u) << "in every frame of the display";
        expect_frozen(game.play);
    }
}

// The progress file can hold any int. An extra life is only ever granted
// to 4 lives or fewer, and a life is only taken from 0 or more, so neither
// count can wrap round.
TEST_F(Outcomes, LivesFromAProgressFileNeverWrap)
{
    HeadlessPlay game;
    start_labyrinth_on(game);
    level = 5;
    game.play.lives = INT_MAX;
    game.play.outcome = OUTCOME_CLEARED;
    // Past the life effects, whose drawing is the HUD's business.
    game.play.banner_frames = 250;
    StepAsks asks{};
    update_lives(game.play, asks);
    EXPECT_EQ(game.play.lives, INT_MAX);
    EXPECT_EQ(game.play.bonus_lives, 0);

    HeadlessPlay broke;
    start_labyrinth_on(broke, OPEN_BOARD, "1 -2147483648 90 ");
    ASSERT_EQ(broke.play.lives, INT_MIN);
    frames(broke, NOTHING, 10);
    EXPECT_EQ(broke.play.outcome, OUTCOME_GAME_END) << "lives below 0 end the game at once";
    EXPECT_EQ(broke.play.lives, INT_MIN);
}

TEST_F(Outcomes, ClearingTheLastLevelWinsTheGame)
{
    HeadlessPlay game;
    start_labyrinth_on(game);
    ASSERT_GE(game.level_count, 1);
    clear_the_board(game, game.level_count, 5, 0);
    game.play.level_count = game.level_count;
    frames(game, NOTHING, 79);
    EXPECT_EQ(game.play.outcome, OUTCOME_WON);
    EXPECT_EQ(game.play.scene.banner, OUTCOME_WON) << "the victory's own banner";
    EXPECT_EQ(game.play.scene.banner_lives, 5);
    EXPECT_EQ(game.play.scene.banner_seconds, game.play.clock_seconds);
    EXPECT_EQ(game.play.outcome_frames, 79);
    EXPECT_EQ(heard(SOUND_LEVEL_CLEARED).size(), 79u);
    // What the wait after a finished game does is FrameLoop's to test.
}

TEST_F(Outcomes, TimeUpInTheFrameOfTheClearWinsUntilTheClockPassesZero)
{
    HeadlessPlay game;
    start_labyrinth_on(game);
    clear_the_board(game, 1, 5, 0);
    game.play.clock_seconds = 0;
    ASSERT_TRUE(frame(game));
    EXPECT_EQ(game.play.outcome, OUTCOME_TIME_UP);
    EXPECT_EQ(game.play.lives, 4);
    ASSERT_EQ(heard_in_order(), (std::vector<std::string>{"level cleared", "time up", "life lost"}));
    for (const SampleStart& start : host.samples)
        EXPECT_EQ(start.flip, host.samples[0].flip) << "all in one frame";
    // The rest is kept on the step clock, from the refresh the frame began
    // at; the frame's own readings of the clock count toward it.
    EXPECT_NEAR(host.samples[2].at - host.samples[1].at, 0.1, 0.002) << "the rest between time-up and life-lost";

    frames(game, NOTHING, 78);
    EXPECT_LT(game.play.clock_seconds, 0) << "the frozen snake keeps the clock running";
    EXPECT_EQ(game.play.outcome, OUTCOME_CLEARED);
    EXPECT_EQ(game.play.lives, 4) << "no second life is taken";
    ASSERT_TRUE(frame(game, ENTER));
    EXPECT_EQ(level, 2) << "after Enter the next level follows";
    EXPECT_EQ(game.play.clock_seconds, 100);
}

TEST_F(Outcomes, LosingALifeWithNoneLeftEndsTheGame)
{
    HeadlessPlay game;
    start_labyrinth_on(game);
    game.play.lives = 0;
    Board[START_COL - 1][START_ROW] = CELL_BODY;
    ASSERT_TRUE(frame(game, LEFT));
    EXPECT_EQ(game.play.outcome, OUTCOME_CRASHED);
    EXPECT_EQ(game.play.lives, -1);
    ASSERT_TRUE(frame(game));
    EXPECT_EQ(game.play.outcome, OUTCOME_GAME_END);
    frames(game, NOTHING, 76);
    EXPECT_EQ(game.play.outcome_frames, 79);
    EXPECT_EQ(game.play.lives, -1);
}

TEST_F(Outcomes, TheBannerGrowsFromItsRowOfTheSheet)
{
    look_at_pixels();
    HeadlessPlay game;
    start_play(game, LABYRINTH_GEOMETRY);
    CodedSheet sheet;
    struct Case {
        int frames_before;
        int f;
    };
    for (int outcome = OUTCOME_CLEARED; outcome <= OUTCOME_GAME_END; ++outcome) {
        for (const Case& c : {Case{0, 1}, Case{79, 80}, Case{80, 80}, Case{100, 80}}) {
            SCOPED_TRACE(testing::Message() << "outcome " << outcome << ", counter " << c.frames_before);
            game.play.outcome = static_cast<Outcome>(outcome);
            game.play.outcome_frames = c.frames_before;
            grow_banner(game.play);
            draw_alone([&] { draw_outcome_banner(game.play.scene); });
            EXPECT_EQ(game.play.outcome_frames, c.f);
            EXPECT_EQ(drawn_box(0, 0, DISPLAY_WIDTH - 1, DISPLAY_HEIGHT - 1),
                      covering(430 - c.f, 200 + c.f, 4 * c.f + 160, c.f + 2));
            const SpriteRect row = sprite_rect(SPR_BANNER, outcome);
            EXPECT_EQ(row.y, 170 + 50 * outcome);
            EXPECT_TRUE(inside(sheet_point_at(430 - c.f, 200 + c.f), row));
        }
    }
    game.play.outcome = OUTCOME_NONE;
    game.play.outcome_frames = 0;
    grow_banner(game.play);
    draw_alone([&] { draw_outcome_banner(game.play.scene); });
    EXPECT_EQ(game.play.outcome_frames, 0);
    EXPECT_FALSE(drawn_box(0, 0, DISPLAY_WIDTH - 1, DISPLAY_HEIGHT - 1).found);
}

}  // namespace
