// Who plays the classic: the words the file and the command line use for
// each choice, and the settings screen's steps round them, which never
// make more than four snakes.

#include <gtest/gtest.h>

#include "world/line_up.hpp"

namespace {

TEST(LineUp, WordsNameTheValues)
{
    LineUp line_up;
    EXPECT_TRUE(read_line_up_choice(CHOICE_PLAYERS, "2", line_up));
    EXPECT_TRUE(read_line_up_choice(CHOICE_COMPUTERS, "2", line_up));
    EXPECT_TRUE(read_line_up_choice(CHOICE_SKILL, "hard", line_up));
    EXPECT_TRUE(line_up == (LineUp{2, 2, SKILL_HARD}));
    for (const auto& [choice, word] :
         {std::pair{CHOICE_PLAYERS, "0"}, {CHOICE_PLAYERS, "3"}, {CHOICE_PLAYERS, "02"}, {CHOICE_COMPUTERS, "4"},
          {CHOICE_COMPUTERS, "-1"}, {CHOICE_COMPUTERS, ""}, {CHOICE_SKILL, "Hard"}, {CHOICE_SKILL, "1"}})
        EXPECT_FALSE(read_line_up_choice(choice, word, line_up)) << word;
    EXPECT_TRUE(line_up == (LineUp{2, 2, SKILL_HARD})) << "a wrong word changes nothing";
    EXPECT_STREQ(line_up_choice_word(CHOICE_PLAYERS, line_up), "2");
    EXPECT_STREQ(line_up_choice_word(CHOICE_COMPUTERS, line_up), "2");
    EXPECT_STREQ(line_up_choice_word(CHOICE_SKILL, line_up), "hard");
    EXPECT_STREQ(line_up_choice_word(CHOICE_SKILL, LineUp{}), "normal");

    // Each choice reads alone; the combination is judged as a whole.
    EXPECT_TRUE(read_line_up_choice(CHOICE_COMPUTERS, "3", line_up));
    EXPECT_FALSE(line_up_allowed(line_up)) << "five snakes";
    EXPECT_TRUE(line_up_allowed(LineUp{1, 3, SKILL_EASY}));
    EXPECT_TRUE(plays_alone(LineUp{}));
}

TEST(LineUp, StepsGoRoundAndNeverMakeMoreThanFourSnakes)
{
    struct Case {
        const char* what;
        LineUp from;
        LineUpChoice choice;
        int step;
        LineUp expected;
    };
    const Case cases[] = {
        {"a second player", {1, 2, SKILL_NORMAL}, CHOICE_PLAYERS, 1, {2, 2, SKILL_NORMAL}},
        {"past two players, one", {2, 0, SKILL_NORMAL}, CHOICE_PLAYERS, 1, {1, 0, SKILL_NORMAL}},
        {"a second player beside three computer snakes leaves two", {1, 3, SKILL_EASY}, CHOICE_PLAYERS, -1,
         {2, 2, SKILL_EASY}},
        {"one player: round all four counts", {1, 3, SKILL_NORMAL}, CHOICE_COMPUTERS, 1, {1, 0, SKILL_NORMAL}},
        {"one player: back from none to three", {1, 0, SKILL_NORMAL}, CHOICE_COMPUTERS, -1, {1, 3, SKILL_NORMAL}},
        {"two players: from two computer snakes to none", {2, 2, SKILL_NORMAL}, CHOICE_COMPUTERS, 1,
         {2, 0, SKILL_NORMAL}},
        {"two players: back from none to two", {2, 0, SKILL_NORMAL}, CHOICE_COMPUTERS, -1, {2, 2, SKILL_NORMAL}},
        {"past hard, easy", {1, 1, SKILL_HARD}, CHOICE_SKILL, 1, {1, 1, SKILL_EASY}},
        {"before easy, hard", {1, 1, SKILL_EASY}, CHOICE_SKILL, -1, {1, 1, SKILL_HARD}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LineUp line_up = c.from;
        step_line_up_choice(c.choice, line_up, c.step);
        EXPECT_EQ(line_up.players, c.expected.players);
        EXPECT_EQ(line_up.computers, c.expected.computers);
        EXPECT_EQ(line_up.skill, c.expected.skill);
        EXPECT_TRUE(line_up_allowed(line_up));
    }
}

}  // namespace
