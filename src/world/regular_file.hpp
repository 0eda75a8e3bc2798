#pragma once

#include <cstddef>
#include <string>

// Every file the game reads must be a plain file once links are followed.
// A directory, a named pipe, a device or a dangling link in its place counts
// as missing: a pipe would hold the game before its first frame for ever,
// and a directory reads as a few empty levels.

bool is_regular_file(const char* path);

// The first `max_bytes` bytes of a regular file, opened so that nothing it
// could be instead can make the open or the read wait. False, with
// `contents` empty, for anything that is not a readable regular file.
bool read_regular_file(const char* path, std::string& contents, std::size_t max_bytes);
