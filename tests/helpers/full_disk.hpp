#pragma once

// While one lives, every save finds the disk full: its bytes do not go into
// the new file, and the save fails as on a machine with no room left.

#include <string>

#include "helpers/scoped_swaps.hpp"
#include "world/file_calls.hpp"

namespace snake {

inline FileCalls full_disk_calls()
{
    FileCalls calls = MACHINE_FILE_CALLS;
    calls.write_all = [](NewFile, const std::string& bytes) { return bytes.empty(); };
    return calls;
}

struct FullDisk {
    ScopedSwap<FileCalls> calls{file_calls, full_disk_calls()};
};

}  // namespace snake
