// Any level file, any level number: counting and loading stay inside the
// board (AddressSanitizer watches the writes) and never overflow.

#include <cstring>

#include "fuzz_file.hpp"
#include "world/board.hpp"
#include "world/level_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    int level_number = 1;
    if (size >= sizeof level_number) {
        std::memcpy(&level_number, data, sizeof level_number);
        // Mostly small numbers, so the reads land inside the input.
        if (data[0] & 1)
            level_number = (level_number >> 8) % 4;
        data += sizeof level_number;
        size -= sizeof level_number;
    }
    const char* path = write_fuzz_file(data, size);
    const int levels = count_levels_in(path);
    if (levels < 0 || static_cast<std::size_t>(levels) > size / LEVEL_BLOCK_BYTES)
        __builtin_trap();
    clear_board();
    load_level_from(path, level_number);
    return 0;
}
