#include <gtest/gtest.h>


#include <filesystem>
#include <string>

#include "harness/headless.hpp"
#include "helpers/pipes_and_links.hpp"
#include "world/picture_file.hpp"

namespace {

namespace fs = std::filesystem;

std::string bytes_of(std::initializer_list<int> list)
{
    std::string bytes;
    for (int b : list)
        bytes += static_cast<char>(b);
    return bytes;
}

// The skeleton of a baseline JPEG: the start marker, a header segment, a
// scan whose data holds a stuffed 0xFF and a restart marker, the end marker.
const std::string START = bytes_of({0xFF, 0xD8});
const std::string HEADER = bytes_of({0xFF, 0xE0, 0x00, 0x06, 'J', 'F', 'I', 'F'});
// A camera's metadata with a thumbnail, whose own end marker lies inside.
const std::string THUMBNAIL = bytes_of({0xFF, 0xE1, 0x00, 0x08, 0xFF, 0xD8, 0x12, 0x34, 0xFF, 0xD9});
const std::string SCAN = bytes_of({0xFF, 0xDA, 0x00, 0x04, 0x01, 0x02, 0x5A, 0xFF, 0x00, 0x33, 0xFF, 0xD0, 0x44});
const std::string TABLE = bytes_of({0xFF, 0xC4, 0x00, 0x03, 0x07});
const std::string END = bytes_of({0xFF, 0xD9});

TEST(PictureFile, AJpegMustReachItsEndMarkerAndMayCarryBytesAfterIt)
{
    const std::string whole = START + HEADER + SCAN + END;
    struct Case {
        const char* what;
        std::string bytes;
        bool complete;
    };
    for (const Case& c : {
             Case{"whole", whole, true},
             Case{"padding after the end", whole + std::string(300, '\0'), true},
             Case{"metadata after the end", whole + "tool metadata" + END + "x", true},
             Case{"fill bytes before the end", START + HEADER + SCAN + bytes_of({0xFF, 0xFF}) + END, true},
             Case{"two scans with a table between", START + HEADER + SCAN + TABLE + SCAN + END, true},
             Case{"thumbnail, whole", START + THUMBNAIL + SCAN + END, true},
             Case{"cut before the end", START + HEADER + SCAN, false},
             Case{"cut inside the end", whole.substr(0, whole.size() - 1), false},
             Case{"cut inside the scan", START + HEADER + SCAN.substr(0, 9), false},
             Case{"cut inside a header", START + HEADER.substr(0, 5), false},
             Case{"thumbnail, cut in the scan", START + THUMBNAIL + SCAN.substr(0, 9), false},
             Case{"no start marker", HEADER + SCAN + END, false},
             Case{"empty", "", false},
         }) {
        EXPECT_EQ(jpeg_reaches_end_marker(c.bytes), c.complete) << c.what;
    }
}

// The sandbox's media/ links to the repository's files.
std::string shipped_picture() { return file_contents(sandbox_dir() + "/media/tpp.jpg"); }

// The shipped picture as the loader would be given it: whole, padded, cut
// short anywhere, or something other than a file under its name.
TEST(PictureFile, TheShippedPictureChangedOnDisk)
{
    const std::string picture = shipped_picture();
    ASSERT_GT(picture.size(), 1000u);
    const std::string path = sandbox_dir() + "/media/picture-under-test.jpg";
    struct Case {
        const char* what;
        std::string bytes;
        PictureFileState state;
    };
    for (const Case& c : {
             Case{"as shipped", picture, PICTURE_FILE_LOADABLE},
             Case{"with bytes after its end", picture + std::string(4096, '\x55'), PICTURE_FILE_LOADABLE},
             Case{"without its last byte", picture.substr(0, picture.size() - 1), PICTURE_FILE_CUT_SHORT},
             Case{"cut in half", picture.substr(0, picture.size() / 2), PICTURE_FILE_CUT_SHORT},
         }) {
        write_media_file("picture-under-test.jpg", c.bytes);
        EXPECT_EQ(picture_file_state(path.c_str()), c.state) << c.what;
    }
    remove_media_file("picture-under-test.jpg");
    EXPECT_EQ(picture_file_state(path.c_str()), PICTURE_FILE_MISSING) << "missing";
    fs::create_directory(path);
    EXPECT_EQ(picture_file_state(path.c_str()), PICTURE_FILE_MISSING) << "directory";
    fs::remove(path);
    if (!HAS_PIPES_AND_LINKS)
        return;
    ASSERT_TRUE(make_pipe(path));
    EXPECT_EQ(picture_file_state(path.c_str()), PICTURE_FILE_MISSING) << "pipe";
    fs::remove(path);
}

}  // namespace
