#include "world/level_file.hpp"

#include <cstdint>
#include <fstream>
#include <sstream>

#include "world/board.hpp"
#include "world/int_reader.hpp"
#include "world/regular_file.hpp"

static LevelsInPlay in_play = {LEVEL_FILE, "", false};

void play_levels_from_file(const std::string& path) { in_play = {path, "", false}; }

void play_levels_from_bytes(const std::string& bytes, const std::string& read_from)
{
    in_play = {read_from, bytes, true};
}

const std::string& level_file_in_play() { return in_play.file; }

LevelsInPlay levels_in_play() { return in_play; }

void play_levels(const LevelsInPlay& levels) { in_play = levels; }

bool game_levels_in_play() { return !in_play.from_bytes && in_play.file == LEVEL_FILE; }

// The low 32 bits of the size, unsigned: the quotient always fits an int.
static int count_in_size(std::streamoff size)
{
    if (size < 0)
        return 0;
    const auto low_bits = static_cast<std::uint32_t>(size);
    return static_cast<int>(low_bits / LEVEL_BLOCK_BYTES);
}

// Widened before the multiplication, so a huge level number seeks far past
// the end and reads nothing instead of wrapping round.
static void read_level(std::istream& levels, int level_number)
{
    const long long offset = (static_cast<long long>(level_number) - 1) * LEVEL_STRIDE_BYTES;
    if (offset < 0)
        return;
    levels.seekg(offset);
    for (int row = 0; row < BOARD_ROWS; ++row) {
        for (int col = 0; col < BOARD_COLS; ++col) {
            int code = 0;
            if (!read_int(levels, code))
                return;
            Board[col][row] = code;
        }
    }
}

int count_levels()
{
    if (in_play.from_bytes)
        return count_in_size(static_cast<std::streamoff>(in_play.bytes.size()));
    return count_levels_in(in_play.file.c_str());
}

void load_level()
{
    if (!in_play.from_bytes) {
        load_level_from(in_play.file.c_str(), level);
        return;
    }
    std::istringstream levels(in_play.bytes);
    read_level(levels, level);
}

int set_up_board()
{
    static int setups = 0;
    clear_board();
    if (variant == VARIANT_LABYRINTH)
        load_level();
    return ++setups;
}

// Only a regular file is opened: a pipe in its place would hold the open,
// and a directory would be measured as a few empty levels. Its bytes are
// read as they are: Windows' text mode would take the CR of each CR LF
// away and measure and seek in a file that is not there.
int count_levels_in(const char* path)
{
    if (!is_regular_file(path))
        return 0;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return 0;
    file.seekg(0, std::ios::end);
    return count_in_size(file.tellg());
}

void load_level_from(const char* path, int level_number)
{
    if (!is_regular_file(path))
        return;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return;
    read_level(file, level_number);
}
