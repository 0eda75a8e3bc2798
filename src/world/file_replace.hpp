#pragma once

#include <string>

// Puts `bytes` in place of the file at `path`, whole or not at all: they are
// written to a new file beside it ("<path>.tmp") and renamed over it, so a
// failed write never leaves half a file behind. The new file is always made
// afresh, so a link, a pipe or a device left where either name points is
// never written through. A directory in the way stays as it is and the
// write fails. Returns whether the new file is in place.
bool replace_file(const char* path, const std::string& bytes);
