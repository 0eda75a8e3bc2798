#include "world/progress_file.hpp"

#include <cstddef>
#include <sstream>
#include <string>

#include "world/board.hpp"
#include "world/byte_order_mark.hpp"
#include "world/file_replace.hpp"
#include "world/int_reader.hpp"
#include "world/player_files.hpp"
#include "world/regular_file.hpp"

// Far more than three numbers need, even padded by hand.
constexpr std::size_t PROGRESS_MAX_BYTES = 64 * 1024;

// A save that is not a regular file is no save at all: nothing is read,
// and a pipe in its place cannot hold the game before its first frame.
void load_progress_from(const char* path, Progress& progress)
{
    std::string bytes;
    if (!read_regular_file(path, bytes, PROGRESS_MAX_BYTES))
        return;
    drop_byte_order_mark(bytes);
    std::istringstream file(bytes);
    if (read_int(file, progress.level) && read_int(file, progress.lives))
        read_int(file, progress.clock_seconds);
}

bool save_progress_to(const char* path, const Progress& progress)
{
    const std::string bytes = std::to_string(progress.level) + ' ' + std::to_string(progress.lives) + ' '
                              + std::to_string(progress.clock_seconds) + ' ';
    return replace_file(path, bytes);
}

// Empty for the game's own.
static std::string set_progress_file;

void use_progress_file(const std::string& path) { set_progress_file = path; }

std::string progress_file_in_use()
{
    return set_progress_file.empty() ? player_file(PROGRESS_FILE_NAME) : set_progress_file;
}

void load_progress(int& lives, int& clock_seconds)
{
    Progress progress = {level, lives, clock_seconds};
    load_progress_from(progress_file_in_use().c_str(), progress);
    level = progress.level;
    lives = progress.lives;
    clock_seconds = progress.clock_seconds;
}

void save_progress(int lives, int clock_seconds)
{
    save_progress_to(progress_file_in_use().c_str(), {level, lives, clock_seconds});
}
