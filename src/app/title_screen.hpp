#pragma once

#include "world/records_file.hpp"

// Composes the title picture, fades it in, waits for F1, F2 or Esc (or the
// pad buttons that stand for them, named by a line while a pad is there) and
// fades out. F1 and F2 set the variant and the board geometry; Esc leaves
// them 0. F3 opens the settings, and the title comes back after them. The
// first credit line shows the records.
void run_title_screen(const Records& records);
