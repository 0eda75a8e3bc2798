#pragma once

// Composes the title picture, fades it in, waits for F1, F2 or Esc and
// fades out. F1 and F2 set the variant and the board geometry; Esc leaves
// them 0.
void run_title_screen();
