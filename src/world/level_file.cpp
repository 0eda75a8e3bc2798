#include "world/level_file.hpp"

#include <cstdint>
#include <fstream>

#include "world/board.hpp"
#include "world/int_reader.hpp"
#include "world/regular_file.hpp"

int count_levels() { return count_levels_in(LEVEL_FILE); }

void load_level() { load_level_from(LEVEL_FILE, level); }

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
    const std::streamoff size = file.tellg();
    if (size < 0)
        return 0;
    // The low 32 bits, unsigned: the quotient always fits an int.
    const auto low_bits = static_cast<std::uint32_t>(size);
    return static_cast<int>(low_bits / LEVEL_BLOCK_BYTES);
}

void load_level_from(const char* path, int level_number)
{
    // Widened before the multiplication, so a huge level number seeks far
    // past the end and reads nothing instead of wrapping round.
    const long long offset = (static_cast<long long>(level_number) - 1) * LEVEL_STRIDE_BYTES;
    if (offset < 0 || !is_regular_file(path))
        return;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return;
    file.seekg(offset);
    for (int row = 0; row < BOARD_ROWS; ++row) {
        for (int col = 0; col < BOARD_COLS; ++col) {
            int code = 0;
            if (!read_int(file, code))
                return;
            Board[col][row] = code;
        }
    }
}
