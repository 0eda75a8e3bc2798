#include "world/file_replace.hpp"

#include <windows.h>

#include <algorithm>

#include "world/wide_text.hpp"

// A scanner or an indexer may hold the old file open for a moment, and
// Windows refuses to replace a file that is open without shared deletion;
// the replacement is tried again for a while before it counts as failed.
constexpr int REPLACE_TRIES = 20;
constexpr DWORD REPLACE_RETRY_MS = 10;

static bool write_all(HANDLE file, const std::string& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1u << 20));
        DWORD step = 0;
        if (!WriteFile(file, bytes.data() + written, wanted, &step, nullptr) || step == 0)
            return false;
        written += step;
    }
    return true;
}

// std::rename cannot put a file in place of another on Windows; MoveFileEx
// with MOVEFILE_REPLACE_EXISTING does, in one step on the same volume, as
// rename(2) does on Linux.
static bool move_over(const std::wstring& from, const std::wstring& to)
{
    for (int tried = 0; tried < REPLACE_TRIES; ++tried) {
        if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        const DWORD error = GetLastError();
        if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION)
            return false;
        Sleep(REPLACE_RETRY_MS);
    }
    return false;
}

bool replace_file(const char* path, const std::string& bytes)
{
    const std::wstring target = wide_text(path);
    const std::wstring temporary = wide_text(std::string(path) + ".tmp");
    // Whatever a crash or a hand left under the temporary name goes first;
    // a folder there refuses to go, and then the new file cannot be made.
    DeleteFileW(temporary.c_str());
    const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool written = write_all(file, bytes);
    if (!CloseHandle(file) || !written || !move_over(temporary, target)) {
        DeleteFileW(temporary.c_str());
        return false;
    }
    return true;
}
