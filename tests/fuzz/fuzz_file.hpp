#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

// The readers take paths, so each input goes through a real file, one per
// fuzzing process, removed when the process ends. It lives in memory where
// the machine has a place for that: a disk file truncated and written anew
// for every input makes ext4 write it out each time, which slowed the
// fuzzing fiftyfold here.
struct FuzzFile {
    std::string path = std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/glidora-fuzz-" +
                       std::to_string(getpid());
    ~FuzzFile() { std::remove(path.c_str()); }
};

inline const char* write_fuzz_file(const std::uint8_t* data, std::size_t size)
{
    static const FuzzFile file;
    std::ofstream(file.path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file.path.c_str();
}
