#pragma once

// The temporary files a save leaves beside its file: none once it is done,
// whether it succeeded or failed.

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace snake {

inline std::vector<std::string> temporaries_beside(const std::string& path)
{
    namespace fs = std::filesystem;
    const fs::path file = fs::u8path(path);
    const std::string start = file.filename().u8string() + ".";
    std::vector<std::string> found;
    std::error_code error;
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().u8string();
        if (name.size() > start.size() && name.compare(0, start.size(), start) == 0 &&
            name.size() >= 4 && name.compare(name.size() - 4, 4, ".tmp") == 0)
            found.push_back(name);
    }
    return found;
}

}  // namespace snake
