#pragma once

#include <cstdint>
#include <string>

// What a whole-or-nothing write asks of the machine, one call at a time,
// gathered in one table so that a test can stand in for the machine: see
// each call made, in its order, or make any one of them fail.

// The new file being written, as the machine names it: a descriptor on Linux,
// a handle on Windows.
using NewFile = std::intptr_t;

struct FileCalls {
    // Makes a file under a name where nothing stands yet; whatever stands
    // there (a file, a link, a folder) makes it fail and stays as it is.
    bool (*create_new)(const std::string& path, NewFile& file);
    bool (*write_all)(NewFile file, const std::string& bytes);
    // Until the bytes are on the disk, not just in the machine's cache.
    bool (*sync)(NewFile file);
    bool (*close)(NewFile file);
    // Puts `from` in place of `to` in one step: a reader finds one file or
    // the other, never neither. On Windows it returns once the move is on
    // the disk.
    bool (*replace)(const std::string& from, const std::string& to);
    // Until the folder's names are on the disk, the name just put in place
    // among them (on Linux; Windows' replace has seen to that already).
    bool (*sync_folder)(const std::string& folder);
    void (*remove)(const std::string& path);
};

// The machine's own calls, in file_calls_linux.cpp or file_calls_windows.cpp.
extern const FileCalls MACHINE_FILE_CALLS;

// The calls replace_file makes: the machine's, unless a test has put its
// own in their place.
extern FileCalls file_calls;

// A number no other copy of the game running now has: its process's.
unsigned long this_process_number();
