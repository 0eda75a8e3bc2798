#pragma once

#include <istream>

// One whitespace-skipping integer extraction, as the data files are read.
// A number that does not fit an int fails like any other bad token: nothing
// is stored and the stream stays failed, so every later read fails too.
bool read_int(std::istream& in, int& target);
