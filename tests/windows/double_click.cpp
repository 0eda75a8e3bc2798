// Starts a program as Explorer starts it for a double click, without a
// console or standard handles of its own, waits for the message box it
// shows, writes the box's text and then the program's exit status into a
// file (UTF-8, a line each), and presses the box's button. A program of
// the desktop itself, so that the game finds no console to take on.
// Usage: glidora_double_click PROGRAM OUTPUT

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

struct Search {
    DWORD process;
    HWND box;
};

BOOL CALLBACK find_message_box(HWND window, LPARAM found)
{
    auto* search = reinterpret_cast<Search*>(found);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t window_class[16] = {};
    GetClassNameW(window, window_class, 16);
    if (process == search->process && std::wstring(window_class) == L"#32770" && IsWindowVisible(window)) {
        search->box = window;
        return FALSE;
    }
    return TRUE;
}

std::string utf8(const std::wstring& text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(size > 0 ? size - 1 : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

// The text of a message box stands in its static control, whose id is
// 0xFFFF.
constexpr int MESSAGE_BOX_TEXT = 0xFFFF;
constexpr int LOOKS = 600;
constexpr DWORD LOOK_MS = 100;

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3)
        return 2;
    std::wstring command = L"\"" + std::wstring(argv[1]) + L"\"";
    STARTUPINFOW start = {};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    PROCESS_INFORMATION started = {};
    if (!CreateProcessW(argv[1], command.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr, nullptr,
                        &start, &started))
        return 3;
    Search search = {started.dwProcessId, nullptr};
    for (int look = 0; look < LOOKS && !search.box; ++look) {
        if (WaitForSingleObject(started.hProcess, LOOK_MS) == WAIT_OBJECT_0)
            break;
        EnumWindows(find_message_box, reinterpret_cast<LPARAM>(&search));
    }
    std::string report;
    if (search.box) {
        wchar_t text[4096] = {};
        GetDlgItemTextW(search.box, MESSAGE_BOX_TEXT, text, 4096);
        report = utf8(text);
        PostMessageW(search.box, WM_COMMAND, IDOK, 0);
    } else {
        report = "(no message box)";
    }
    DWORD status = 259;
    if (WaitForSingleObject(started.hProcess, 30000) == WAIT_OBJECT_0)
        GetExitCodeProcess(started.hProcess, &status);
    FILE* output = _wfopen(argv[2], L"wb");
    if (!output)
        return 4;
    std::fprintf(output, "%s\n%lu\n", report.c_str(), static_cast<unsigned long>(status));
    std::fclose(output);
    return 0;
}
