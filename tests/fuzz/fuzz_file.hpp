#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

// The readers take paths, so each input goes through a real file, one per
// fuzzing process.
inline const char* write_fuzz_file(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = "/tmp/glidora-fuzz-" + std::to_string(getpid());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    return path.c_str();
}
