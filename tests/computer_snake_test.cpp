// The computer snakes' decisions on boards drawn by hand and at random.

#include <gtest/gtest.h>

#include <random>

#include "helpers/computer_sights.hpp"
#include "play/computer_snake.hpp"

namespace {

using namespace snake;

enum Walk : int {
    WALK_ON = 0,
    WALK_ATE = 1,
    WALK_CRASHED = 2,
};

// One move of the deciding snake alone on its board, as the rules make it:
// into a wall, off a closed edge or into a body but its own leaving tail
// it crashes; on a piece of food it grows, its tail staying.
Walk walk(ComputerSight& sight, int answer)
{
    SeenSnake& snake = sight.snakes[sight.self];
    const int direction = direction_taken(sight, answer);
    const int head = cell_beside(cell_index(snake.head_col, snake.head_row), direction, sight.edges_open != 0);
    if (head == UNREACHED)
        return WALK_CRASHED;
    int& code = sight.board[cell_col(head)][cell_row(head)];
    const bool into_tail = snake.length > 1 && cell_col(head) == snake.body_cols[snake.length - 1] &&
                           cell_row(head) == snake.body_rows[snake.length - 1];
    if (code >= CELL_FOOD && !into_tail)
        return WALK_CRASHED;
    const bool ate = code == CELL_ITEM;
    code = CELL_EMPTY;
    if (ate)
        ++snake.length;
    for (int k = snake.length - 1; k > 0; --k) {
        snake.body_cols[k] = snake.body_cols[k - 1];
        snake.body_rows[k] = snake.body_rows[k - 1];
    }
    snake.body_cols[0] = snake.head_col;
    snake.body_rows[0] = snake.head_row;
    snake.head_col = cell_col(head);
    snake.head_row = cell_row(head);
    snake.motion = direction;
    mark_bodies(sight);
    lock_way_back(sight);
    return ate ? WALK_ATE : WALK_ON;
}

const char* const SKILL_NAMES[] = {"easy", "normal", "hard"};

int decide(const ComputerSight& sight, ComputerSkill skill)
{
    ComputerMind mind;
    start_computer_mind(mind, sight.self);
    return direction_taken(sight, computer_turn(sight, skill, mind));
}

// A move a case neither refuses nor expects.
constexpr int ANY = -1;

struct KnownMove {
    const char* what;
    ComputerSkill skill;
    ComputerSight sight;
    int refused;
    int expected;
};

// Hemmed in by walls and bodies, with one move that is plainly right.
TEST(ComputerSnake, TakesTheOneGoodMove)
{
    // The food lies in a pocket of two cells; the snake of six would
    // shut itself in there, and the way right leads round its own trail.
    const ComputerSight dead_end = drawn_sight(
        {
            ".........",
            ".........",
            "##.######",
            "##*######",
        },
        {{2, 1, "llurrr"}});
    // A pocket of three, walled in by another snake whose body stays for
    // longer than the snake of seven would need to come out again.
    const ComputerSight opponents_pocket = drawn_sight(
        {
            "...........",
            "...........",
            "...........",
            "...........",
            ".....*.....",
            "...........",
            "...........",
        },
        {{5, 1, "rrrrrul"}, {7, 2, "ldddlluuulllddd"}});
    // Food straight ahead, but another head may enter that cell in the
    // same move; away from it the board is open.
    const ComputerSight head_on = drawn_sight(
        {
            ".........",
            ".........",
            "...*.....",
            ".........",
            ".........",
        },
        {{2, 2, "ll"}, {4, 2, "rr"}});
    const ComputerSight lone_food = drawn_sight(
        {
            ".........",
            ".........",
            "...*.....",
            ".........",
            ".........",
        },
        {{2, 2, "ll"}});
    const KnownMove cases[] = {
        {"a dead end", SKILL_NORMAL, dead_end, DIRECTION_DOWN, DIRECTION_RIGHT},
        {"a dead end", SKILL_HARD, dead_end, DIRECTION_DOWN, DIRECTION_RIGHT},
        {"an opponent's pocket", SKILL_NORMAL, opponents_pocket, DIRECTION_DOWN, ANY},
        {"an opponent's pocket", SKILL_HARD, opponents_pocket, DIRECTION_DOWN, ANY},
        {"a head-on meeting", SKILL_HARD, head_on, DIRECTION_RIGHT, ANY},
        {"the same food alone", SKILL_HARD, lone_food, ANY, DIRECTION_RIGHT},
        {"the same food alone", SKILL_NORMAL, lone_food, ANY, DIRECTION_RIGHT},
    };
    for (const KnownMove& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", " + SKILL_NAMES[c.skill]);
        const int taken = decide(c.sight, c.skill);
        if (c.refused != ANY) {
            EXPECT_NE(taken, c.refused);
        }
        if (c.expected != ANY) {
            EXPECT_EQ(taken, c.expected);
        }
    }
}

// Walked move by move, the snake goes round a wall to the food behind it
// by the shortest way: up or down to the wall's end and back.
TEST(ComputerSnake, GoesRoundAWallToTheFood)
{
    for (ComputerSkill skill : {SKILL_NORMAL, SKILL_HARD}) {
        SCOPED_TRACE(SKILL_NAMES[skill]);
        ComputerSight sight = drawn_sight(
            {
                ".........",
                "....#....",
                "....#.*..",
                "....#....",
                ".........",
            },
            {{3, 2, "ll"}});
        int moves = 0;
        Walk walked = WALK_ON;
        while (walked == WALK_ON && moves < 20) {
            walked = walk(sight, decide(sight, skill));
            ++moves;
        }
        EXPECT_EQ(walked, WALK_ATE);
        EXPECT_EQ(moves, 7);
    }
}

// The food lies at the end of a blind alley with room for the whole snake
// of three (which is all the normal snake asks), but once eaten there the
// body would wall the head in. The hard snake waits for a meal that leaves
// it a way out and follows its own trail meanwhile, in a room of twelve
// cells, also as a snake of six.
TEST(ComputerSnake, HardFollowsItsTailWhileTheFoodIsUnsafe)
{
    const DrawnSnake snakes[] = {{3, 1, "lll"}, {2, 2, "rulllu"}};
    for (const DrawnSnake& drawn : snakes) {
        SCOPED_TRACE(drawn.body);
        ComputerSight sight = drawn_sight(
            {
                "....",
                "....",
                "....",
                "#.##",
                "#.##",
                "#.##",
                "#*##",
            },
            {drawn});
        for (int move = 0; move < 200; ++move) {
            ASSERT_EQ(walk(sight, decide(sight, SKILL_HARD)), WALK_ON) << "move " << move;
            ASSERT_LT(sight.snakes[0].head_row, 3) << "move " << move;
        }
    }
}

// Whether the tail of snake `s` leaves its cell in the next move: it does
// unless the snake stands, lies crashed, or may bite a piece on the way.
bool tail_leaves(const ComputerSight& sight, int s)
{
    const SeenSnake& snake = sight.snakes[s];
    if (s == sight.self)
        return true;
    if (!snake.moving || snake.motion < 0)
        return false;
    for (int d = 0; d < DIRECTIONS; ++d) {
        const int beside = cell_beside(cell_index(snake.head_col, snake.head_row), d, sight.edges_open != 0);
        if (d != straight_back(snake.motion) && beside != UNREACHED &&
            sight.board[cell_col(beside)][cell_row(beside)] == CELL_ITEM)
            return false;
    }
    return true;
}

// Whether a head can enter the cell in the next move without crashing,
// straight from the rules: on the board, no wall, no head, no body but a
// tail that leaves.
bool can_enter(const ComputerSight& sight, int cell)
{
    if (cell == UNREACHED)
        return false;
    for (int s = 0; s < sight.snake_count; ++s) {
        const SeenSnake& snake = sight.snakes[s];
        if (cell_index(snake.head_col, snake.head_row) == cell)
            return false;
        for (int k = 0; k < snake.length; ++k)
            if (cell_index(snake.body_cols[k], snake.body_rows[k]) == cell)
                return k == snake.length - 1 && tail_leaves(sight, s);
    }
    return sight.board[cell_col(cell)][cell_row(cell)] < CELL_FOOD;
}

// Over many positions a play could show: never the way back, never a
// locked turn, and for the careful skills never a crash that a free cell
// beside the head would have avoided.
TEST(ComputerSnake, NeverTurnsBackNorIntoWhatAFreeCellAvoids)
{
    std::mt19937 random(38);
    int avoidable = 0;
    for (int position = 0; position < 3000; ++position) {
        const ComputerSight sight = random_sight(random, position % 3 == 0 ? 120 : 25);
        const SeenSnake& self = sight.snakes[sight.self];
        const int head = cell_index(self.head_col, self.head_row);
        bool free_neighbour = false;
        for (int d = 0; d < DIRECTIONS; ++d)
            free_neighbour |= !sight.locks[d] && can_enter(sight, cell_beside(head, d, sight.edges_open != 0));
        for (ComputerSkill skill : {SKILL_EASY, SKILL_NORMAL, SKILL_HARD}) {
            ComputerMind mind;
            start_computer_mind(mind, position);
            const int answer = computer_turn(sight, skill, mind);
            SCOPED_TRACE(std::string(SKILL_NAMES[skill]) + ", position " + std::to_string(position));
            if (answer >= 0) {
                EXPECT_FALSE(sight.locks[answer]);
                EXPECT_TRUE(self.motion < 0 || answer != straight_back(self.motion));
            }
            if (self.motion < 0) {
                EXPECT_GE(answer, 0);
            }
            if (skill == SKILL_EASY || !free_neighbour)
                continue;
            ++avoidable;
            EXPECT_TRUE(can_enter(sight, cell_beside(head, direction_taken(sight, answer), sight.edges_open != 0)));
        }
    }
    // The positions must have tested the careful skills at all.
    EXPECT_GT(avoidable, 4000);
}

// The beginner turns down to the food below, and now and then turns late
// or somewhere else; the same mind in the same position answers the same.
TEST(ComputerSnake, EasyHeadsForTheFoodWithSlips)
{
    const ComputerSight sight = drawn_sight(
        {
            ".........",
            ".........",
            ".........",
            ".........",
            ".........",
            "..*......",
            ".........",
        },
        {{2, 2, "ll"}});
    ComputerMind mind;
    start_computer_mind(mind, 1);
    int toward = 0;
    int slips = 0;
    constexpr int DECISIONS = 400;
    for (int decision = 0; decision < DECISIONS; ++decision) {
        ComputerMind again = mind;
        const int answer = computer_turn(sight, SKILL_EASY, mind);
        EXPECT_EQ(computer_turn(sight, SKILL_EASY, again), answer);
        if (answer == DIRECTION_DOWN)
            ++toward;
        else
            ++slips;
    }
    EXPECT_GT(toward, DECISIONS * 9 / 10);
    EXPECT_GT(slips, 0);
}

}  // namespace
