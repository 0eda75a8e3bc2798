// Any progress file: the reader takes what it can and nothing else.

#include "fuzz_file.hpp"
#include "world/progress_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Progress progress = FRESH_PROGRESS;
    load_progress_from(write_fuzz_file(data, size), progress);
    return 0;
}
