#include "world/file_calls.hpp"

#include <windows.h>

#include <algorithm>

#include "world/wide_text.hpp"

// A scanner or an indexer may hold the old file open for a moment, and
// Windows refuses to replace a file that is open without shared deletion;
// the replacement is tried again for a while before it counts as failed.
constexpr int REPLACE_TRIES = 20;
constexpr DWORD REPLACE_RETRY_MS = 10;

static HANDLE handle_of(NewFile file) { return reinterpret_cast<HANDLE>(file); }

static bool create_new(const std::string& path, NewFile& file)
{
    const HANDLE handle =
        CreateFileW(wide_text(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    file = reinterpret_cast<NewFile>(handle);
    return handle != INVALID_HANDLE_VALUE;
}

static bool write_all(NewFile file, const std::string& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1u << 20));
        DWORD step = 0;
        if (!WriteFile(handle_of(file), bytes.data() + written, wanted, &step, nullptr) || step == 0)
            return false;
        written += step;
    }
    return true;
}

static bool sync(NewFile file) { return FlushFileBuffers(handle_of(file)) != 0; }

static bool close_file(NewFile file) { return CloseHandle(handle_of(file)) != 0; }

// std::rename cannot put a file in place of another on Windows; MoveFileEx
// with MOVEFILE_REPLACE_EXISTING does, in one step on the same volume, as
// rename(2) does on Linux, and with MOVEFILE_WRITE_THROUGH it returns only
// once the move is on the disk.
static bool replace(const std::string& from, const std::string& to)
{
    const std::wstring source = wide_text(from);
    const std::wstring target = wide_text(to);
    for (int tried = 0; tried < REPLACE_TRIES; ++tried) {
        if (MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        const DWORD error = GetLastError();
        if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION)
            return false;
        Sleep(REPLACE_RETRY_MS);
    }
    return false;
}

// The written-through move has put the folder's new name on the disk.
static bool sync_folder(const std::string&) { return true; }

static void remove_file(const std::string& path) { DeleteFileW(wide_text(path).c_str()); }

const FileCalls MACHINE_FILE_CALLS = {create_new, write_all, sync, close_file, replace, sync_folder, remove_file};

FileCalls file_calls = MACHINE_FILE_CALLS;

unsigned long this_process_number() { return GetCurrentProcessId(); }
