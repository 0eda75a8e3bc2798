/*
 * Writes each line to stderr at once, leaving nothing to show later.
 */
#include "host/problem_report.hpp"

#include <cstdio>

void report_problem_line(const char* line) { std::fprintf(stderr, "%s\n", line); }

void show_reported_problems() {}
