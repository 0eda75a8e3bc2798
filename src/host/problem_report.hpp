#pragma once

// Where start-up's problems are told, one line each: standard error on
// Linux, and on Windows wherever a player can read them, standard error
// when the game was started from a console (or had standard error sent to
// a file), else one message box holding every line once start-up is done.

// `line` ends without a line break.
void report_problem_line(const char* line);

// Start-up is over and has failed: the lines not yet shown are shown.
void show_reported_problems();
