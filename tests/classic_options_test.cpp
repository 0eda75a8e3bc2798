// The classic's options: each combination a category of its own, the
// game's own options the first, and the words the file and the command
// line use for each value.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "world/classic_options.hpp"

namespace {

TEST(ClassicOptions, EveryCombinationIsACategoryOfItsOwn)
{
    EXPECT_TRUE(is_standard(ClassicOptions{}));
    EXPECT_EQ(classic_category(ClassicOptions{}), 0);
    std::set<int> seen;
    for (int speed = CLASSIC_SPEED_SLOWEST; speed <= CLASSIC_SPEED_FASTEST; ++speed)
        for (int edges : {EDGES_WALLS, EDGES_OPEN})
            for (int food : FOOD_CHOICES) {
                const ClassicOptions options{speed, edges, food};
                const int category = classic_category(options);
                ASSERT_GE(category, 0);
                ASSERT_LT(category, CLASSIC_CATEGORIES);
                EXPECT_TRUE(category_options(category) == options) << category;
                EXPECT_EQ(is_standard(options), category == 0);
                seen.insert(category);
            }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(CLASSIC_CATEGORIES));
}

TEST(ClassicOptions, WordsNameTheValuesAndStepRoundThem)
{
    ClassicOptions options;
    EXPECT_TRUE(read_classic_option(OPTION_SPEED, "4", options));
    EXPECT_TRUE(read_classic_option(OPTION_EDGES, "open", options));
    EXPECT_TRUE(read_classic_option(OPTION_FOOD, "5", options));
    EXPECT_TRUE(options == (ClassicOptions{4, EDGES_OPEN, 5}));
    for (const auto& [option, word] : {std::pair{OPTION_SPEED, "6"}, {OPTION_SPEED, "0"}, {OPTION_SPEED, "04"},
                                       {OPTION_EDGES, "wall"}, {OPTION_FOOD, "2"}, {OPTION_FOOD, ""}})
        EXPECT_FALSE(read_classic_option(option, word, options)) << word;
    EXPECT_TRUE(options == (ClassicOptions{4, EDGES_OPEN, 5})) << "a wrong word changes nothing";
    EXPECT_STREQ(classic_option_word(OPTION_SPEED, options), "4");
    EXPECT_STREQ(classic_option_word(OPTION_EDGES, options), "open");
    EXPECT_STREQ(classic_option_word(OPTION_FOOD, options), "5");

    step_classic_option(OPTION_FOOD, options, 1);
    EXPECT_EQ(options.food, 1) << "past the last, the first";
    step_classic_option(OPTION_FOOD, options, -1);
    EXPECT_EQ(options.food, 5);
    step_classic_option(OPTION_SPEED, options, 1);
    step_classic_option(OPTION_SPEED, options, 1);
    EXPECT_EQ(options.speed, 1);
    step_classic_option(OPTION_EDGES, options, -1);
    EXPECT_EQ(options.edges, EDGES_WALLS);
}

}  // namespace
