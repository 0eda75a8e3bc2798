#include "world/regular_file.hpp"

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool is_regular_file(const char* path)
{
    struct stat status;
    return stat(path, &status) == 0 && S_ISREG(status.st_mode);
}

// Opened without waiting (a pipe with no writer would otherwise hold the
// open), then judged by what was opened rather than by the name, so nothing
// can be swapped in between the look and the read.
bool read_regular_file(const char* path, std::string& contents, std::size_t max_bytes)
{
    contents.clear();
    const int descriptor = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat status;
    bool readable = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    char chunk[4096];
    while (readable && contents.size() < max_bytes) {
        const std::size_t wanted = std::min(sizeof chunk, max_bytes - contents.size());
        const ssize_t got = read(descriptor, chunk, wanted);
        if (got < 0)
            readable = false;
        else if (got == 0)
            break;
        else
            contents.append(chunk, static_cast<std::size_t>(got));
    }
    close(descriptor);
    if (!readable)
        contents.clear();
    return readable;
}
