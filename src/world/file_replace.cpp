#include "world/file_replace.hpp"

#include <filesystem>

#include "world/file_calls.hpp"

// A name of this process's own is taken by nobody else running now; one
// left by a crashed copy that had the same process number is passed over
// for the next.
constexpr int TEMPORARY_NAMES_TRIED = 8;

static bool create_temporary(const std::string& path, std::string& temporary, NewFile& file)
{
    static unsigned long made = 0;
    for (int tried = 0; tried < TEMPORARY_NAMES_TRIED; ++tried) {
        temporary = path + "." + std::to_string(this_process_number()) + "-" + std::to_string(made++) + ".tmp";
        if (file_calls.create_new(temporary, file))
            return true;
    }
    return false;
}

static std::string folder_of(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::u8path(path).parent_path();
    return folder.empty() ? "." : folder.u8string();
}

bool replace_file(const char* path, const std::string& bytes)
{
    std::string temporary;
    NewFile file = 0;
    if (!create_temporary(path, temporary, file))
        return false;
    // Renamed before its bytes are on the disk, the new name could survive
    // a power cut without them.
    const bool written = file_calls.write_all(file, bytes) && file_calls.sync(file);
    if (!file_calls.close(file) || !written || !file_calls.replace(temporary, path)) {
        file_calls.remove(temporary);
        return false;
    }
    return file_calls.sync_folder(folder_of(path));
}
