#include "host/problem_report.hpp"

#include <windows.h>

#include <cstdio>
#include <string>

#include "world/wide_text.hpp"

static std::string unshown;

// Sent to a file or a pipe by whoever started the game, or the console it
// was started from (host/process_start).
static bool standard_error_goes_somewhere()
{
    return GetFileType(GetStdHandle(STD_ERROR_HANDLE)) != FILE_TYPE_UNKNOWN || GetConsoleWindow();
}

void report_problem_line(const char* line)
{
    if (standard_error_goes_somewhere()) {
        std::fprintf(stderr, "%s\n", line);
        std::fflush(stderr);
    } else {
        unshown += line;
        unshown += '\n';
    }
}

// A game started by a double click has nowhere else to say why it stops.
void show_reported_problems()
{
    if (unshown.empty())
        return;
    MessageBoxW(nullptr, wide_text(unshown).c_str(), L"GLIDORA", MB_OK | MB_ICONERROR);
    unshown.clear();
}
