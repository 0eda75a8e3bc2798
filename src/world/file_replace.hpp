#pragma once

#include <string>

// Puts `bytes` in place of the file at `path`, whole or not at all: they are
// written to a new file beside it, of this writer's own ("<path>.<process>-
// <number>.tmp", made where nothing stood), synced to the disk, and only
// then renamed over the old one, whose folder is synced after. A power cut
// or a crash of the machine leaves the old file or the new one, never an
// empty one, and two copies of the game saving one file at once each put a
// whole file of their own in place, one after the other. A link, a pipe or
// a device left where the file should be is replaced, never written
// through; a directory in the way stays as it is and the write fails.
// Returns whether the new file is in place and on the disk; false as well
// when it is in place but its folder would not sync.
bool replace_file(const char* path, const std::string& bytes);
