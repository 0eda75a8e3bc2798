/*
 * Holds read_regular_file and is_regular_file to the same answer about what may be read, and the
 * reader to its size limit. The kinds of file are made in the sandbox, and each case checks the
 * result, the contents left behind and the plain question together.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "harness/headless.hpp"
#include "world/regular_file.hpp"

namespace {

namespace fs = std::filesystem;

// Each kind of thing that can stand where the game expects a file, made
// fresh under its own name; only the plain file and a link to it are read.
TEST(RegularFile, OnlyAPlainFileOrALinkToOneIsRead)
{
    const fs::path dir = fs::path(sandbox_dir()) / "file-kinds";
    fs::remove_all(dir);
    fs::create_directories(dir);
    write_media_file("plain-under-test.txt", "3 2 45 ");
    const fs::path plain = fs::path(sandbox_dir()) / "media" / "plain-under-test.txt";
    fs::create_symlink(plain, dir / "link-to-plain");
    fs::create_directory(dir / "directory");
    // Nothing ever writes to this pipe, so a reader that opened it in the usual blocking way would
    // hang the test.
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    fs::create_symlink(dir / "pipe", dir / "link-to-pipe");
    fs::create_symlink(dir / "nowhere", dir / "dangling");

    struct Case {
        fs::path path;
        bool read;
    };
    for (const Case& c : {
             Case{plain, true},
             Case{dir / "link-to-plain", true},
             Case{dir / "directory", false},
             Case{dir / "pipe", false},
             Case{dir / "link-to-pipe", false},
             Case{dir / "dangling", false},
             Case{dir / "missing", false},
             Case{"/dev/null", false},
         }) {
        SCOPED_TRACE(c.path.string());
        // Filled beforehand to show that a refused file empties the string instead of leaving old
        // contents.
        std::string contents = "left over";
        EXPECT_EQ(read_regular_file(c.path.c_str(), contents, 100), c.read);
        EXPECT_EQ(contents, c.read ? "3 2 45 " : "");
        EXPECT_EQ(is_regular_file(c.path.c_str()), c.read);
    }
}

TEST(RegularFile, ReadsNoMoreThanItIsAllowed)
{
    write_media_file("long-under-test.txt", std::string(10000, 'x'));
    std::string contents;
    const std::string path = sandbox_dir() + "/media/long-under-test.txt";
    // A longer file is cut, not refused: the first 5000 of 10000 bytes count as success.
    EXPECT_TRUE(read_regular_file(path.c_str(), contents, 5000));
    EXPECT_EQ(contents, std::string(5000, 'x'));
    // The second read must replace the 5000 bytes already there; appending would give 15000.
    EXPECT_TRUE(read_regular_file(path.c_str(), contents, 20000));
    EXPECT_EQ(contents.size(), 10000u);
}

} // namespace
