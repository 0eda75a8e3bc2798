#include "world/progress_file.hpp"

#include <cstdio>
#include <fstream>
#include <string>

#include "world/board.hpp"
#include "world/int_reader.hpp"

void load_progress_from(const char* path, Progress& progress)
{
    std::ifstream file(path);
    if (read_int(file, progress.level) && read_int(file, progress.lives))
        read_int(file, progress.clock_seconds);
}

bool save_progress_to(const char* path, const Progress& progress)
{
    const std::string temporary = std::string(path) + ".tmp";
    {
        std::ofstream file(temporary, std::ios::trunc);
        file << progress.level << ' ' << progress.lives << ' ' << progress.clock_seconds << ' ';
        file.close();
        if (!file) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

void load_progress(int& lives, int& clock_seconds)
{
    Progress progress = {level, lives, clock_seconds};
    load_progress_from(PROGRESS_FILE, progress);
    level = progress.level;
    lives = progress.lives;
    clock_seconds = progress.clock_seconds;
}

void save_progress(int lives, int clock_seconds)
{
    save_progress_to(PROGRESS_FILE, {level, lives, clock_seconds});
}
