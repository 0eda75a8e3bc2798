// What level sets do on Linux alone: a folder's permissions, and the folder
// the installed game's launcher names.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "harness/headless.hpp"
#include "helpers/level_sets.hpp"
#include "world/level_layout.hpp"
#include "world/level_set.hpp"

namespace {

namespace fs = std::filesystem;
using namespace snake;

// Where the folder cannot be written, nothing is: the old file stays whole
// and the caller hears of it.
TEST(LevelSet, AnUnwritableFolderKeepsTheOldSet)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder all the same";
    const std::string folder = in_sandbox("read-only");
    fs::create_directory(folder);
    const std::string path = folder + "/zestaw.txt";
    write_file(path, level_file_text({empty_grid()}));
    chmod(folder.c_str(), 0555);
    EXPECT_FALSE(write_level_set(path, two_levels()));
    chmod(folder.c_str(), 0755);
    EXPECT_EQ(file_contents(path), level_file_text({empty_grid()}));
}

TEST(LevelSet, TheLaunchersFolderHoldsTheSets)
{
    setenv("GLIDORA_LEVEL_SETS", "/home/ania/.local/share/glidora/levels", 1);
    EXPECT_EQ(level_set_path("Zamki Ani"), "/home/ania/.local/share/glidora/levels/Zamki Ani.txt");
    unsetenv("GLIDORA_LEVEL_SETS");
}

}  // namespace
