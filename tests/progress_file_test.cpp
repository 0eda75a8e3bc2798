#include <gtest/gtest.h>


#include <filesystem>
#include <functional>
#include <string>

#include "harness/headless.hpp"
#include "helpers/full_disk.hpp"
#include "helpers/pipes_and_links.hpp"
#include "helpers/temporaries.hpp"
#include "world/progress_file.hpp"

namespace {

// Has to name the folder write_media_file writes into, since read_back writes with one and loads
// through the other.
std::string path_of(const char* name) { return sandbox_dir() + "/media/" + name; }

// The load starts from FRESH_PROGRESS, so a field it cannot read comes back with its fresh value:
// "4" gives 4, 5, 90.
Progress read_back(const std::string& bytes)
{
    write_media_file("progress-under-test.txt", bytes);
    Progress progress = FRESH_PROGRESS;
    load_progress_from(path_of("progress-under-test.txt").c_str(), progress);
    return progress;
}

TEST(ProgressFile, ReadsWhatItCanAndKeepsTheRest)
{
    struct Case {
        const char* bytes;
        Progress expected;
    };
    for (const Case& c : {
             Case{"3 2 45 ", {3, 2, 45}},
             Case{"4", {4, 5, 90}},
             Case{"4 2 60\r\n", {4, 2, 60}},
             // Saved by a Windows editor that marks UTF-8.
             Case{"\xEF\xBB\xBF" "4 2 60\r\n", {4, 2, 60}},
             Case{"\xEF\xBB" "4 2 60", {1, 5, 90}},
             Case{"\t12\n0   33 trailing words", {12, 0, 33}},
             Case{"7 3 x", {7, 3, 90}},
             Case{"-1 -2 -3 ", {-1, -2, -3}},
             Case{"+5 +4 +3", {5, 4, 3}},
             Case{"2 99999999999 7", {2, 5, 90}},
             Case{"-2147483649 1 1", {1, 5, 90}},
             Case{"2147483647 1 1", {2147483647, 1, 1}},
             Case{"", {1, 5, 90}},
         }) {
        const Progress got = read_back(c.bytes);
        EXPECT_EQ(got.level, c.expected.level) << '"' << c.bytes << '"';
        EXPECT_EQ(got.lives, c.expected.lives) << '"' << c.bytes << '"';
        EXPECT_EQ(got.clock_seconds, c.expected.clock_seconds) << '"' << c.bytes << '"';
    }
}

// Nothing that is not a regular file is read as a save, and a pipe with no
// writer does not hold the read.
TEST(ProgressFile, AMissingFileOrOneOfTheWrongKindChangesNothing)
{
    namespace fs = std::filesystem;
    const std::string path = path_of("odd-progress-under-test.txt");
    const std::string pipe = path_of("pipe-under-test");
    fs::remove(pipe);
    // Where the platform has no pipes the call may fail; the cases that need one are skipped
    // below.
    ASSERT_TRUE(make_pipe(pipe) || !HAS_PIPES_AND_LINKS);
    struct Case {
        const char* kind;
        std::function<void()> make;
        bool needs_links;
    };
    const Case cases[] = {
        {"missing", [] {}, false},
        {"directory", [&] { fs::create_directory(path); }, false},
        {"link to a pipe", [&] { fs::create_symlink(pipe, path); }, true},
        {"link to a device", [&] { fs::create_symlink("/dev/zero", path); }, true},
        {"dangling link", [&] { fs::create_symlink(path_of("nowhere-under-test.txt"), path); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        if (c.needs_links && !HAS_PIPES_AND_LINKS)
            continue;
        // Takes away the last case's directory or link, not what a link points to. The "missing"
        // case relies on this alone.
        fs::remove(path);
        c.make();
        // Differs from the fresh 1, 5, 90 in every field, so a load that reset the progress to its
        // defaults would show as well.
        Progress progress = {6, 1, 2};
        load_progress_from(path.c_str(), progress);
        EXPECT_EQ(progress.level, 6);
        EXPECT_EQ(progress.lives, 1);
        EXPECT_EQ(progress.clock_seconds, 2);
    }
    fs::remove(path);
    fs::remove(pipe);
}

TEST(ProgressFile, WritesEachFieldFollowedByOneSpace)
{
    const std::string path = path_of("saved-under-test.txt");
    ASSERT_TRUE(save_progress_to(path.c_str(), {12, 0, 33}));
    EXPECT_EQ(file_contents(path), "12 0 33 ");
    ASSERT_TRUE(save_progress_to(path.c_str(), {3, -1, -7}));
    EXPECT_EQ(file_contents(path), "3 -1 -7 ");
    EXPECT_TRUE(snake::temporaries_beside(path).empty());
}

TEST(ProgressFile, AFailedSaveLeavesTheOldFileWhole)
{
    const std::string path = path_of("kept-under-test.txt");
    ASSERT_TRUE(save_progress_to(path.c_str(), {4, 2, 60}));
    {
        const snake::FullDisk full;
        EXPECT_FALSE(save_progress_to(path.c_str(), {1, 0, 0}));
    }
    EXPECT_EQ(file_contents(path), "4 2 60 ");
    EXPECT_TRUE(snake::temporaries_beside(path).empty());

    EXPECT_FALSE(save_progress_to((sandbox_dir() + "/no-such-folder/stg.txt").c_str(), {1, 5, 90}));
}

// A link left in place of the save is replaced, never written through; a
// folder there stays and the save fails.
TEST(ProgressFile, NeverWritesThroughWhatStandsInItsPlace)
{
    namespace fs = std::filesystem;
    const std::string path = path_of("replaced-under-test.txt");
    const std::string elsewhere = path_of("elsewhere-under-test.txt");
    write_media_file("elsewhere-under-test.txt", "untouched");
    fs::remove(path);
    if (HAS_PIPES_AND_LINKS) {
        fs::create_symlink(elsewhere, path);
        ASSERT_TRUE(save_progress_to(path.c_str(), {2, 3, 40}));
        EXPECT_FALSE(fs::is_symlink(path));
        EXPECT_EQ(file_contents(path), "2 3 40 ");
        EXPECT_EQ(file_contents(elsewhere), "untouched");
    }
    fs::remove(path);
    if (HAS_PIPES_AND_LINKS) {
        fs::create_symlink(path_of("nowhere-under-test.txt"), path);
        ASSERT_TRUE(save_progress_to(path.c_str(), {2, 3, 40}));
        EXPECT_EQ(file_contents(path), "2 3 40 ");
        EXPECT_FALSE(fs::exists(path_of("nowhere-under-test.txt")));
        fs::remove(path);
    }

    fs::remove(path);
    fs::create_directory(path);
    EXPECT_FALSE(save_progress_to(path.c_str(), {2, 3, 40}));
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_TRUE(snake::temporaries_beside(path).empty());
    fs::remove(path);
}

}  // namespace
