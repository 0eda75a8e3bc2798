#pragma once

#include <string>

// What may stand in the game's folders in place of a file on Linux: a named
// pipe, a symbolic link (to a pipe, to a device, to nothing). A test on
// Windows can make neither (Windows' pipes live outside the file system,
// and a link needs a privilege), so the cases that need one are Linux's
// alone and are left out there; a folder in the way is tested on both.
#ifdef _WIN32
constexpr bool HAS_PIPES_AND_LINKS = false;
inline bool make_pipe(const std::string&) { return false; }
#else
#include <sys/stat.h>
constexpr bool HAS_PIPES_AND_LINKS = true;
inline bool make_pipe(const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; }
#endif
