/*
 * Works out the catalog folder from the running executable's path, the build layout tried before
 * the installed one.
 */
#include "host/catalog_dir.hpp"

#include <filesystem>
#include <system_error>

#ifndef GLIDORA_GAME_TO_CATALOGS
#error "the build names the way from the installed game to its catalogs"
#endif

namespace fs = std::filesystem;

std::string find_catalog_dir()
{
    std::error_code error;
    const fs::path game = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return "";
    // A missing folder only sets error, never throws, so the second place still gets its turn.
    for (const fs::path& dir : {game.parent_path() / "locale", game.parent_path() / GLIDORA_GAME_TO_CATALOGS})
        if (fs::is_directory(dir, error))
            return dir.lexically_normal().string();
    return "";
}
