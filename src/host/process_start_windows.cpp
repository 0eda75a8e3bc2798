#include "host/process_start.hpp"

#include <windows.h>
#include <shlobj.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "world/player_files.hpp"

namespace fs = std::filesystem;

constexpr const wchar_t* PLAYER_FOLDER_NAME = L"glidora";

// media\ and locale\ lie beside glidora.exe; a shortcut or a console may
// start it from anywhere.
static void enter_game_folder()
{
    wchar_t game[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, game, MAX_PATH);
    if (length == 0 || length == MAX_PATH)
        return;
    std::error_code error;
    fs::current_path(fs::path(game).parent_path(), error);
}

// The folder Allegro's ALLEGRO_USER_DATA_PATH names too, made on the first
// start. Where it cannot be had, the player's files stay in media\ beside
// the game, as on Linux.
static void name_player_folder()
{
    PWSTR roaming = nullptr;
    const bool found = SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &roaming));
    const fs::path folder = found ? fs::path(roaming) / PLAYER_FOLDER_NAME : fs::path();
    CoTaskMemFree(roaming);
    std::error_code error;
    if (found && (fs::create_directories(folder, error) || fs::is_directory(folder, error)))
        use_player_folder((folder / "").u8string());
}

// A program for the desktop gets no console of its own. Started from one
// (cmd, PowerShell) it takes on that console, so its start-up's messages
// are read there and Ctrl+C and the console's closing reach it. Standard
// error already sent somewhere that takes it (a file, a pipe, a console)
// stays where it was sent.
static void take_on_starting_console()
{
    if (GetFileType(GetStdHandle(STD_ERROR_HANDLE)) != FILE_TYPE_UNKNOWN)
        return;
    if (AttachConsole(ATTACH_PARENT_PROCESS))
        std::freopen("CONOUT$", "w", stderr);
}

void start_process()
{
    enter_game_folder();
    name_player_folder();
    take_on_starting_console();
}
