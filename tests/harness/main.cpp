/*
 * Runs the program's tests inside one headless Allegro session, opened before the first of them
 * and closed after the last.
 */
#include <gtest/gtest.h>

#include "harness/headless.hpp"

namespace {
struct HeadlessEnvironment : ::testing::Environment {
    void SetUp() override { start_headless_allegro(); }
    void TearDown() override { stop_headless(); }
};
}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new HeadlessEnvironment);
    return RUN_ALL_TESTS();
}
