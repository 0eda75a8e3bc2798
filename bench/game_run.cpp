#include "game_run.hpp"

#include <X11/Xutil.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

extern char** environ;

namespace fs = std::filesystem;

double monotonic_seconds()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

void sleep_for(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

pid_t start(const std::vector<std::string>& command, const std::string& folder)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> words = command;
    std::vector<char*> args;
    for (std::string& word : words)
        args.push_back(word.data());
    args.push_back(nullptr);
    pid_t child = -1;
    if (posix_spawnp(&child, args[0], &actions, nullptr, args.data(), environ) != 0)
        child = -1;
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

std::string make_scratch_game_folder()
{
    char folder_name[] = "/tmp/glidora-bench-XXXXXX";
    if (!mkdtemp(folder_name))
        return "";
    const std::string folder = folder_name;
    fs::copy(fs::path(SOURCE_DIR) / "media", fs::path(folder) / "media", fs::copy_options::recursive);
    // What a player's earlier runs leave beside the game's own files.
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(folder) / "media")) {
        const std::string name = entry.path().filename().string();
        if (name == "rekordy.txt" || name == "settings.ini" || name == "levels" || name.rfind("stg", 0) == 0)
            fs::remove_all(entry.path());
    }
    return folder;
}

void GameScreen::mean(int left, int top, int width, int height, double rgb[3]) const
{
    rgb[0] = rgb[1] = rgb[2] = 0.0;
    XImage* image = XGetImage(x, DefaultRootWindow(x), left, top, width, height, AllPlanes, ZPixmap);
    if (!image)
        return;
    for (int y = 0; y < height; ++y) {
        for (int xx = 0; xx < width; ++xx) {
            const unsigned long pixel = XGetPixel(image, xx, y);
            for (int channel = 0; channel < 3; ++channel)
                rgb[channel] += static_cast<double>((pixel >> (16 - 8 * channel)) & 0xff);
        }
    }
    XDestroyImage(image);
    for (int channel = 0; channel < 3; ++channel)
        rgb[channel] /= width * height;
}

double GameScreen::brightness(int left, int top, int width, int height) const
{
    double rgb[3];
    mean(left, top, width, height, rgb);
    return (0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2]) / 255.0;
}

// The title has faded in once its menu frame's line is lit; the play
// screen is up once the board's backdrop is drawn; the crash banner's left
// end is red.
bool GameScreen::title() const { return brightness(350, 330, 320, 1) > 0.2; }

bool GameScreen::play() const { return brightness(600, 200, 200, 200) > 0.15; }

bool GameScreen::crash_banner() const
{
    double rgb[3];
    mean(354, 305, 20, 30, rgb);
    return rgb[0] > 150 && rgb[1] < 90 && rgb[2] < 90;
}

void run(const std::vector<std::string>& command)
{
    const pid_t child = start(command, "");
    if (child > 0)
        waitpid(child, nullptr, 0);
}

void key(const char* how, const char* name) { run({"xdotool", how, name}); }

void tap(const char* name)
{
    key("keydown", name);
    sleep_for(0.1);
    key("keyup", name);
}

bool GameScreen::editor_panels() const { return brightness(0, 0, 160, 160) > 0.05; }

bool wait_for(const std::function<bool()>& shown, double seconds)
{
    for (const double deadline = monotonic_seconds() + seconds; monotonic_seconds() < deadline;) {
        if (shown())
            return true;
        sleep_for(0.002);
    }
    return false;
}

bool ended(pid_t pid, double seconds)
{
    for (const double deadline = monotonic_seconds() + seconds; monotonic_seconds() < deadline;) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return true;
        sleep_for(0.002);
    }
    return false;
}
