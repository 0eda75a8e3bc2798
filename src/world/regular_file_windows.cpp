#include "world/regular_file.hpp"

#include <windows.h>

#include <algorithm>

#include "world/wide_text.hpp"

bool is_regular_file(const char* path)
{
    const DWORD attributes = GetFileAttributesW(wide_text(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE));
}

// Opened so that the game's own replacement of the file (a rename over it)
// may go on while it is read, then judged by what was opened: a folder
// does not open at all, a device or a pipe is not a disk file.
bool read_regular_file(const char* path, std::string& contents, std::size_t max_bytes)
{
    contents.clear();
    const HANDLE file = CreateFileW(wide_text(path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    bool readable = GetFileType(file) == FILE_TYPE_DISK;
    char chunk[4096];
    while (readable && contents.size() < max_bytes) {
        const DWORD wanted = static_cast<DWORD>(std::min(sizeof chunk, max_bytes - contents.size()));
        DWORD got = 0;
        if (!ReadFile(file, chunk, wanted, &got, nullptr))
            readable = false;
        else if (got == 0)
            break;
        else
            contents.append(chunk, got);
    }
    CloseHandle(file);
    if (!readable)
        contents.clear();
    return readable;
}
