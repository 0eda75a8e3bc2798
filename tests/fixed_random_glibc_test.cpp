// The classic food's generator against glibc's own rand(), at length and
// for seeds all over their range: the food falls where it fell when the
// game called rand() itself, and where it falls on Linux it falls on
// Windows.

#include <gtest/gtest.h>

#include <cstdlib>

#include "world/fixed_random.hpp"

namespace {

TEST(FixedRandomAgainstGlibc, EveryNumberIsGlibcs)
{
    for (unsigned seed : {1u, 0u, 2u, 12345u, 127773u, 2147483647u, 2147483648u, 4294967295u}) {
        std::srand(seed);
        restart_fixed_random(seed);
        int differing = 0;
        for (int i = 0; i < 100000; ++i)
            differing += fixed_random() != std::rand();
        EXPECT_EQ(differing, 0) << "seed " << seed;
    }
}

}  // namespace
