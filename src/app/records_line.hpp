#pragma once

#include <string>

#include "world/records_file.hpp"

// The title's first credit line: the records to beat, or, while there is
// none, the invitation to play.
std::string records_credit_line(const Records& records);
