// The whole-or-nothing write, seen call by call through a double of the
// machine's file calls: the new file made where nothing stood, written,
// synced, closed, renamed over the old one and its folder synced, in that
// order; a failure at any step leaves the old file as it was and no
// temporary file behind.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "harness/headless.hpp"
#include "helpers/scoped_swaps.hpp"
#include "helpers/temporaries.hpp"
#include "world/file_calls.hpp"
#include "world/file_replace.hpp"

namespace {

namespace fs = std::filesystem;
using snake::ScopedSwap;
using snake::temporaries_beside;

// Every call as "name argument", each passed on to the machine unless it is
// the one named to fail.
std::vector<std::string> calls;
std::string failing;
int failures_left = 0;

bool fails(const std::string& call)
{
    calls.push_back(call);
    if (failing.empty() || failures_left == 0 || call.compare(0, failing.size(), failing) != 0)
        return false;
    --failures_left;
    return true;
}

const FileCalls LOGGING_FILE_CALLS = {
    [](const std::string& path, NewFile& file) {
        return !fails("create " + fs::u8path(path).filename().u8string()) &&
               MACHINE_FILE_CALLS.create_new(path, file);
    },
    [](NewFile file, const std::string& bytes) {
        return !fails("write " + bytes) && MACHINE_FILE_CALLS.write_all(file, bytes);
    },
    [](NewFile file) { return !fails("sync") && MACHINE_FILE_CALLS.sync(file); },
    // A close that fails has still let the file go.
    [](NewFile file) { return MACHINE_FILE_CALLS.close(file) && !fails("close"); },
    [](const std::string& from, const std::string& to) {
        return !fails("replace " + fs::u8path(from).filename().u8string() + " " + fs::u8path(to).filename().u8string()) &&
               MACHINE_FILE_CALLS.replace(from, to);
    },
    [](const std::string& folder) {
        return !fails("sync-folder " + fs::u8path(folder).filename().u8string()) &&
               MACHINE_FILE_CALLS.sync_folder(folder);
    },
    [](const std::string& path) {
        calls.push_back("remove " + fs::u8path(path).filename().u8string());
        MACHINE_FILE_CALLS.remove(path);
    },
};

struct LoggedCalls {
    ScopedSwap<FileCalls> swap{file_calls, LOGGING_FILE_CALLS};
    // `failing_call` fails `times` times, then goes through.
    explicit LoggedCalls(const std::string& failing_call, int times = 1000)
    {
        calls.clear();
        failing = failing_call;
        failures_left = times;
    }
};

std::string fresh_folder(const std::string& name)
{
    const fs::path folder = fs::path(sandbox_dir()) / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder.u8string();
}

std::string temporary_created()
{
    for (const std::string& call : calls)
        if (call.compare(0, 7, "create ") == 0)
            return call.substr(7);
    return "";
}

TEST(FileReplace, TheNewFileIsOnTheDiskBeforeItsNameReplacesTheOld)
{
    const std::string folder = fresh_folder("synced");
    const std::string path = folder + "/stg.txt";
    std::ofstream(path) << "old";
    const LoggedCalls logged("");
    ASSERT_TRUE(replace_file(path.c_str(), "new"));
    const std::string temporary = temporary_created();
    const std::vector<std::string> expected = {
        "create " + temporary, "write new", "sync", "close", "replace " + temporary + " stg.txt", "sync-folder synced"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(file_contents(path), "new");
    EXPECT_NE(temporary.find("stg.txt."), std::string::npos) << temporary << " lies beside the file it replaces";
    EXPECT_TRUE(temporaries_beside(path).empty());
}

// Each save's temporary name is its own, and one already taken (by a copy
// of the game that crashed with this one's process number) is passed over
// for the next, never removed or written through.
TEST(FileReplace, EachSaveMakesATemporaryNameOfItsOwnWhereNothingStood)
{
    const std::string folder = fresh_folder("own-names");
    const std::string path = folder + "/settings.ini";
    std::vector<std::string> temporaries;
    for (int save = 0; save < 2; ++save) {
        const LoggedCalls logged("");
        ASSERT_TRUE(replace_file(path.c_str(), "save " + std::to_string(save)));
        temporaries.push_back(temporary_created());
    }
    EXPECT_NE(temporaries[0], temporaries[1]);

    const LoggedCalls logged("create", 1);
    ASSERT_TRUE(replace_file(path.c_str(), "whole"));
    ASSERT_GE(calls.size(), 3u);
    const std::string taken = calls[0].substr(7);
    const std::string own = calls[1].substr(7);
    EXPECT_EQ(calls[1], "create " + own);
    EXPECT_NE(own, taken);
    EXPECT_EQ(calls[2], "write whole");
    for (const std::string& call : calls)
        EXPECT_NE(call, "remove " + taken);
    EXPECT_EQ(file_contents(path), "whole");

    const LoggedCalls always("create");
    EXPECT_FALSE(replace_file(path.c_str(), "never"));
    EXPECT_EQ(file_contents(path), "whole");
}

// A failure at each step: the save says so, the old file stays as it was,
// the temporary file goes, and nothing unsynced is ever renamed into place.
TEST(FileReplace, AFailureAtAnyStepLeavesTheOldFileAndNoTemporary)
{
    struct Case {
        const char* failing;
        bool replaced;
    };
    const Case cases[] = {
        {"write", false}, {"sync", false}, {"close", false}, {"replace", false},
        // The new file is in place, but a power cut might yet lose it.
        {"sync-folder", true},
    };
    const std::string folder = fresh_folder("failing");
    const std::string path = folder + "/rekordy.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        std::ofstream(path, std::ios::trunc) << "old";
        const LoggedCalls logged(c.failing);
        EXPECT_FALSE(replace_file(path.c_str(), "new"));
        EXPECT_EQ(file_contents(path), c.replaced ? "new" : "old");
        EXPECT_TRUE(temporaries_beside(path).empty());
        bool synced = false;
        for (const std::string& call : calls) {
            synced = synced || call == "sync";
            if (call.compare(0, 8, "replace ") == 0) {
                EXPECT_TRUE(synced && std::string(c.failing) != "sync") << "renamed before it was synced";
            }
        }
    }
}

}  // namespace
