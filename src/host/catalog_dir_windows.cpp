/*
 * Looks for the catalog folder beside the running program, whatever the working directory.
 */
#include "host/catalog_dir.hpp"

#include <windows.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

// The zip keeps the catalogs in locale\ beside glidora.exe.
std::string find_catalog_dir()
{
    wchar_t game[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, game, MAX_PATH);
    // A path too long is cut and reported as MAX_PATH, so that length is refused too.
    if (length == 0 || length == MAX_PATH)
        return "";
    const fs::path dir = fs::path(game).parent_path() / "locale";
    std::error_code error;
    return fs::is_directory(dir, error) ? dir.u8string() : "";
}
