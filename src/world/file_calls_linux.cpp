#include "world/file_calls.hpp"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

static bool create_new(const std::string& path, NewFile& file)
{
    // O_EXCL also refuses a link left under the name, even one to nothing.
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    file = descriptor;
    return descriptor >= 0;
}

static bool write_all(NewFile file, const std::string& bytes)
{
    const int descriptor = static_cast<int>(file);
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t step = write(descriptor, bytes.data() + written, bytes.size() - written);
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            return false;
        written += static_cast<std::size_t>(step);
    }
    return true;
}

static bool sync(NewFile file)
{
    int result = 0;
    do
        result = fsync(static_cast<int>(file));
    while (result != 0 && errno == EINTR);
    return result == 0;
}

static bool close_file(NewFile file) { return close(static_cast<int>(file)) == 0; }

static bool replace(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

// A file system that cannot sync a folder at all says EINVAL: there is
// nothing more the game can do there, and the save stands.
static bool sync_folder(const std::string& folder)
{
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = sync(descriptor) || errno == EINVAL;
    close(descriptor);
    return synced;
}

static void remove_file(const std::string& path) { unlink(path.c_str()); }

const FileCalls MACHINE_FILE_CALLS = {create_new, write_all, sync, close_file, replace, sync_folder, remove_file};

FileCalls file_calls = MACHINE_FILE_CALLS;

unsigned long this_process_number() { return static_cast<unsigned long>(getpid()); }
