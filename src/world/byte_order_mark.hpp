#pragma once

#include <string>

// Notepad and many editors on Windows start a UTF-8 file with a byte-order
// mark (EF BB BF). Every text file the game reads is read as if it were not
// there: otherwise the first line of a hand-edited file is lost to it.
void drop_byte_order_mark(std::string& text);
