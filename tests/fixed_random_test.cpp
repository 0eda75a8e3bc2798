// The classic food's generator is glibc's rand(), number for number, on
// every machine. (Held against glibc's own rand() at length in
// fixed_random_glibc_test.cpp, on Linux.)

#include <gtest/gtest.h>

#include <vector>

#include "world/fixed_random.hpp"

namespace {

// The first numbers of glibc's rand(), as glibc 2.36 gives them: unseeded
// (as from 1), after srand(0), which glibc takes as 1, and after seeds
// that go through each branch of its seeding.
TEST(FixedRandom, GivesGlibcsNumbers)
{
    struct Case {
        unsigned seed;
        std::vector<int> first;
    };
    for (const Case& c : {
             Case{1, {1804289383, 846930886, 1681692777, 1714636915, 1957747793}},
             Case{0, {1804289383, 846930886, 1681692777, 1714636915, 1957747793}},
             Case{12345, {383100999, 858300821, 357768173, 455528251, 133005921}},
             Case{4294967295u, {254925627, 1205188300, 366127624, 1401405153, 76053476}},
         }) {
        restart_fixed_random(c.seed);
        for (int expected : c.first)
            EXPECT_EQ(fixed_random(), expected) << "seed " << c.seed;
    }
}

}  // namespace
