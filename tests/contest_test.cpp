// A classic game of several snakes: every snake by the one snake's rules,
// crashes into each other, the rounds and who wins them, each player's
// keys.

#include <string>

#include "helpers/frames.hpp"
#include "helpers/keys.hpp"
#include "play/outcomes.hpp"
#include "play/snakes.hpp"
#include "world/board.hpp"

namespace {

using namespace snake;

using Contest = PlayOnATinyScreen;

const KeySet W = keys({ALLEGRO_KEY_W});
const KeySet A = keys({ALLEGRO_KEY_A});
const KeySet S = keys({ALLEGRO_KEY_S});
const KeySet D = keys({ALLEGRO_KEY_D});

// A classic play of `line_up` after its first frame: round 1, every snake
// standing at its start.
void start_contest(HeadlessPlay& game, LineUp line_up, int edges = EDGES_WALLS)
{
    start_classic_with_food(game, 20, 0);
    game.play.line_up = line_up;
    game.play.options.edges = edges;
    ASSERT_TRUE(frame(game));
    ASSERT_EQ(game.play.round, 1);
}

struct Laid {
    int col, row;
    Heading motion;  // HEADING_NONE: standing
    int length;
};

// The snake at a cell boundary as if it had come straight along its
// motion: segment k stands, at phase p of a move, where the head stood at
// phase p k + 1 moves ago.
void lay_snake(Snake& snake, Laid laid)
{
    int d_col = 0, d_row = 0;
    if (laid.motion == HEADING_LEFT)
        d_col = -1;
    else if (laid.motion == HEADING_RIGHT)
        d_col = 1;
    else if (laid.motion == HEADING_UP)
        d_row = -1;
    else if (laid.motion == HEADING_DOWN)
        d_row = 1;
    for (int p = 0; p < cell_size; ++p)
        for (int k = 0; k <= laid.length; ++k) {
            snake.trail_x[p * TRAIL_ENTRIES + k] = cell_left(laid.col - d_col * (k + 1)) + d_col * p;
            snake.trail_y[p * TRAIL_ENTRIES + k] = cell_top(laid.row - d_row * (k + 1)) + d_row * p;
        }
    snake.head_x = cell_left(laid.col);
    snake.head_y = cell_top(laid.row);
    snake.head_col = laid.col;
    snake.head_row = laid.row;
    snake.heading = laid.motion;
    snake.motion = laid.motion;
    snake.length = laid.length;
    snake.step = 0;
    for (bool& lock : snake.locks)
        lock = false;
    if (laid.motion == HEADING_LEFT)
        snake.locks[DIRECTION_RIGHT] = true;
    else if (laid.motion == HEADING_RIGHT)
        snake.locks[DIRECTION_LEFT] = true;
    else if (laid.motion == HEADING_UP)
        snake.locks[DIRECTION_DOWN] = true;
    else if (laid.motion == HEADING_DOWN)
        snake.locks[DIRECTION_UP] = true;
}

// Frames with nothing held until the round is over, at most `most`.
int frames_to_round_over(HeadlessPlay& game, int most)
{
    for (int f = 0; f < most; ++f) {
        if (game.play.outcome == OUTCOME_ROUND_OVER)
            return f;
        if (!frame(game))
            return -1;
    }
    return -1;
}

std::string crashed_snakes(const PlayState& play)
{
    std::string crashed;
    for (int i = 0; i < snakes_in_play(play); ++i)
        crashed += snake_of(play, i).collided ? "x" : ".";
    return crashed;
}

TEST_F(Contest, CrashesIntoEachOtherAndWhoWinsTheRound)
{
    struct Case {
        const char* name;
        LineUp line_up;
        int edges;
        Laid snakes[3];
        // Which snakes crash ("x") by the round's end, and who wins it.
        const char* crashed;
        int winner;
    };
    const Case cases[] = {
        {"a head into another's body",
         {2, 0},
         EDGES_WALLS,
         {{6, 8, HEADING_RIGHT, 0}, {8, 5, HEADING_UP, 5}},
         "x.",
         1},
        {"a head into the cell behind another's head, which has no mark",
         {2, 0},
         EDGES_WALLS,
         {{6, 8, HEADING_RIGHT, 0}, {7, 9, HEADING_DOWN, 3}},
         "x.",
         1},
        {"head on head in one cell: both crash, nobody wins",
         {2, 0},
         EDGES_WALLS,
         {{5, 8, HEADING_RIGHT, 2}, {7, 8, HEADING_LEFT, 2}},
         "xx",
         -1},
        {"heads passing through each other between two cells",
         {2, 0},
         EDGES_WALLS,
         {{5, 8, HEADING_RIGHT, 0}, {6, 8, HEADING_LEFT, 0}},
         "xx",
         -1},
        {"into a standing head",
         {2, 0},
         EDGES_WALLS,
         {{5, 8, HEADING_RIGHT, 0}, {6, 8, HEADING_NONE, 0}},
         "x.",
         1},
        {"across an open edge into another's body",
         {2, 0},
         EDGES_OPEN,
         {{0, 8, HEADING_LEFT, 0}, {20, 6, HEADING_UP, 6}},
         "x.",
         1},
        {"across an open edge into a standing head",
         {2, 0},
         EDGES_OPEN,
         {{0, 8, HEADING_LEFT, 0}, {20, 8, HEADING_NONE, 0}},
         "x.",
         1},
        {"off the board with walls",
         {2, 0},
         EDGES_WALLS,
         {{10, 8, HEADING_RIGHT, 0}, {0, 2, HEADING_LEFT, 0}},
         ".x",
         0},
        {"a player alone crashing among two computer snakes ends the round; the longer one wins",
         {1, 2},
         EDGES_WALLS,
         {{19, 8, HEADING_RIGHT, 0}, {5, 5, HEADING_RIGHT, 3}, {10, 12, HEADING_LEFT, 1}},
         "x..",
         1},
        {"two crash in one step, the third moves on and wins",
         {2, 1},
         EDGES_WALLS,
         {{5, 8, HEADING_RIGHT, 0}, {7, 8, HEADING_LEFT, 0}, {10, 2, HEADING_NONE, 0}},
         "xx.",
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessPlay game;
        start_contest(game, c.line_up, c.edges);
        for (int i = 0; i < snake_count(c.line_up); ++i)
            lay_snake(snake_of(game.play, i), c.snakes[i]);
        // Nothing is held: each runs on as it goes, the standing ones stand.
        ASSERT_GE(frames_to_round_over(game, 3 * cell_size), 0);
        EXPECT_EQ(crashed_snakes(game.play), c.crashed);
        EXPECT_EQ(game.play.round_winner, c.winner);
        EXPECT_EQ(game.play.scene.round_winner, c.winner);
        for (int i = 0; i < snake_count(c.line_up); ++i)
            EXPECT_EQ(game.play.rounds_won[i], i == c.winner ? 1 : 0) << "snake " << i;
    }
}

}  // namespace

namespace {

TEST_F(Contest, EachPlayerSteersOwnSnakeAndTurnsAreRememberedForEach)
{
    HeadlessPlay game;
    start_contest(game, {2, 0});
    game.play.remember_turns = 1;
    Snake& first = snake_of(game.play, 0);
    Snake& second = snake_of(game.play, 1);
    // Player 1 starts on the arrows; player 2's W A S D move only player 2.
    ASSERT_TRUE(frame(game, UP));
    EXPECT_EQ(first.motion, HEADING_UP);
    EXPECT_EQ(second.motion, HEADING_NONE);
    // Player 2 presses during player 1's move: a standing snake starts only
    // at a boundary, so that every snake keeps in step.
    ASSERT_TRUE(frame(game, keys({ALLEGRO_KEY_W})));
    EXPECT_EQ(second.motion, HEADING_NONE);
    frames(game, NOTHING, cell_size - 2);
    EXPECT_EQ(first.step, 0);
    EXPECT_EQ(second.motion, HEADING_NONE);
    ASSERT_TRUE(frame(game, NOTHING));
    EXPECT_EQ(second.motion, HEADING_UP) << "the remembered W, taken at the boundary";
    EXPECT_EQ(first.motion, HEADING_UP);
    EXPECT_EQ(second.step, first.step);
    // Both press in the middle of a move, each a key of their own: each
    // snake takes its own turn at the boundary, the other's not.
    frames(game, NOTHING, 10);
    ASSERT_TRUE(frame(game, keys({ALLEGRO_KEY_LEFT, ALLEGRO_KEY_D})));
    frames(game, NOTHING, cell_size - 12);
    ASSERT_EQ(first.step, 0);
    ASSERT_TRUE(frame(game, NOTHING));
    EXPECT_EQ(first.motion, HEADING_LEFT);
    EXPECT_EQ(second.motion, HEADING_RIGHT);
    // An arrow is player 1's alone, W A S D player 2's alone.
    frames(game, NOTHING, cell_size - 1);
    ASSERT_TRUE(frame(game, keys({ALLEGRO_KEY_S})));
    EXPECT_EQ(first.motion, HEADING_LEFT);
    EXPECT_EQ(second.motion, HEADING_DOWN);
}

TEST_F(Contest, ACrashedSnakeCollapsesLeavesAndTakesItsMarks)
{
    HeadlessPlay game;
    start_contest(game, {2, 1});
    lay_snake(snake_of(game.play, 0), {10, 8, HEADING_RIGHT, 0});
    lay_snake(snake_of(game.play, 1), {3, 4, HEADING_LEFT, 3});
    // Player 2's snake runs off the board; the other two play on.
    int f = 0;
    while (!snake_of(game.play, 1).collided && f++ < 4 * cell_size)
        ASSERT_TRUE(frame(game));
    ASSERT_TRUE(snake_of(game.play, 1).collided);
    EXPECT_EQ(game.play.outcome, OUTCOME_NONE) << "two snakes still move";
    EXPECT_GT(count_cells(CELL_BODY), 0);
    const int crashed_length = snake_of(game.play, 1).length;
    frames(game, NOTHING, 3 * crashed_length + 3);
    EXPECT_EQ(snake_of(game.play, 1).length, 0);
    EXPECT_EQ(snake_of(game.play, 1).gone, 0) << "its head lies a moment";
    EXPECT_EQ(game.play.scene.moving[1], 0);
    frames(game, NOTHING, 40);
    EXPECT_EQ(snake_of(game.play, 1).gone, 1);
    EXPECT_EQ(game.play.scene.rivals[0].gone, 1);
    // Snake 0 has no body and the computer's own marks are its own: none
    // is left where the crashed snake lay.
    for (int col = 0; col < 6; ++col)
        for (int row = 2; row < 7; ++row)
            EXPECT_NE(Board[col][row], CELL_BODY) << col << ", " << row;
    EXPECT_EQ(game.play.rounds_won[1], 0);
}

TEST_F(Contest, APlayerAlonePlaysOnAfterTheComputersAndEnterStartsTheNextRound)
{
    HeadlessPlay game;
    start_contest(game, {1, 1});
    lay_snake(snake_of(game.play, 0), {10, 8, HEADING_RIGHT, 0});
    // The computer's snake crashes (as it might by itself): the player's
    // snake alone plays on.
    snake_of(game.play, 1).collided = 1;
    ASSERT_TRUE(frame(game));
    EXPECT_EQ(game.play.outcome, OUTCOME_NONE);
    EXPECT_EQ(snake_of(game.play, 1).heading, HEADING_CRASHED);
    ASSERT_GE(frames_to_round_over(game, 12 * cell_size), 0);
    EXPECT_EQ(game.play.round_winner, 0) << "the last snake moving";
    EXPECT_EQ(game.play.rounds_won[0], 1);
    // The banner grows, then Enter starts round 2 with every snake at its
    // start and the rounds won kept.
    while (game.play.outcome_frames < BANNER_GROWTH_FRAMES - 1)
        ASSERT_TRUE(frame(game));
    hold_keys(NOTHING);
    hold_keys(ENTER);
    ASSERT_EQ(run_frames(game, 1), 1);
    EXPECT_EQ(game.play.round, 2);
    EXPECT_EQ(game.play.outcome, OUTCOME_NONE);
    EXPECT_EQ(game.play.rounds_won[0], 1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(snake_of(game.play, i).collided, 0);
        EXPECT_EQ(snake_of(game.play, i).gone, 0);
        EXPECT_EQ(snake_of(game.play, i).length, 0);
    }
    EXPECT_EQ(snake_of(game.play, 0).head_x, cell_left(5));
    EXPECT_EQ(snake_of(game.play, 1).head_x, cell_left(15));
    EXPECT_EQ(count_cells(CELL_BODY), 0);
}

}  // namespace

namespace {

// Round after round of a player pressing at random among three hard
// computer snakes, on both kinds of edges: every snake stays on the board,
// the board holds only food and body marks, and every round ends with at
// most one winner.
TEST_F(Contest, RoundAfterRoundTheBoardStaysSound)
{
    const KeySet turns[] = {LEFT, RIGHT, UP, DOWN};
    for (const int edges : {EDGES_WALLS, EDGES_OPEN}) {
        SCOPED_TRACE(edges);
        HeadlessPlay game;
        start_contest(game, {1, 3, SKILL_HARD}, edges);
        game.play.options.food = 5;
        unsigned pick = 12345;
        int rounds_over = 0;
        for (int f = 0; f < 30000; ++f) {
            pick = pick * 1103515245u + 12345u;
            const bool waiting = game.play.outcome == OUTCOME_ROUND_OVER &&
                                 game.play.outcome_frames == BANNER_GROWTH_FRAMES - 1;
            if (waiting) {
                ++rounds_over;
                hold_keys(NOTHING);
                hold_keys(ENTER);
                ASSERT_EQ(run_frames(game, 1), 1);
                continue;
            }
            ASSERT_TRUE(frame(game, (pick >> 16) % 9 == 0 ? turns[(pick >> 8) % 4] : NOTHING));
            for (int i = 0; i < snakes_in_play(game.play); ++i) {
                const Snake& snake = snake_of(game.play, i);
                ASSERT_TRUE(on_board(column_of_x(snake.head_x), row_of_y(snake.head_y)) || snake.collided)
                    << "snake " << i << " at frame " << f;
                ASSERT_LE(snake.length, MAX_LENGTH);
            }
            for (int col = 0; col < BOARD_COLS; ++col)
                for (int row = 0; row < BOARD_ROWS; ++row)
                    ASSERT_TRUE(Board[col][row] == CELL_EMPTY || Board[col][row] == CELL_ITEM ||
                                Board[col][row] == CELL_BODY);
        }
        int won = 0;
        for (int i = 0; i < MOST_SNAKES; ++i)
            won += game.play.rounds_won[i];
        EXPECT_GE(rounds_over, 3);
        EXPECT_LE(won, rounds_over + 1);
        EXPECT_EQ(game.play.round, rounds_over + 1);
    }
}

}  // namespace

namespace {

// Either player's keys of steering end the pause, as the arrows do alone.
TEST_F(Contest, BetweenTwoPlayersEitherOnesKeysEndThePause)
{
    for (const int players : {1, 2}) {
        HeadlessPlay game;
        start_contest(game, {players, 2 - players});
        hold_keys(SPACE);
        hold_keys(keys({ALLEGRO_KEY_D}));
        hold_keys(ENTER);
        hold_keys(NOTHING, 10);
        const long polls_before = host.polls;
        ASSERT_EQ(run_frames(game, 1), 1);
        // The pause's first poll finds D: the second player's end it
        // there; alone, D is nobody's and Enter ends it a poll later.
        EXPECT_EQ(host.polls - polls_before, players == 2 ? 2 : 3) << players << " players";
    }
}

}  // namespace
