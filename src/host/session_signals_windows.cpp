#include "host/session_signals.hpp"

#include <windows.h>

#include <atomic>

// Windows ends a session in two ways. A logoff or a shutdown sends every
// top-level window WM_QUERYENDSESSION and then WM_ENDSESSION, and ends the
// process as soon as the window lets the second go: a hidden window of the
// game's own, on a thread of its own, hears them whatever the game is
// doing, even before its real window opens. A console the game was started
// from (host/process_start) sends Ctrl+C, Ctrl+Break and its closing to a
// handler on another thread of its own; after the closing, the process is
// ended as soon as the handler returns. Both handlers note the end, as the
// Linux signals do, and hold their thread until the game's own thread has
// saved and ended the process; the game reads the note as Esc at its next
// key test.

static_assert(std::atomic<bool>::is_always_lock_free);
static std::atomic<bool> ending{false};
static std::atomic<bool> watching{false};

// Longer than any save takes; Windows itself ends a process that holds a
// logoff much longer. A game stuck in its start-up lets the session go.
constexpr DWORD SAVE_ALLOWANCE_MS = 10000;

static void note_end_and_wait_for_exit()
{
    ending.store(true);
    Sleep(SAVE_ALLOWANCE_MS);
}

// A second Ctrl+C ends the game on the spot, as a second signal does on
// Linux: the next handler in the chain is the system's own, which ends the
// process.
static BOOL WINAPI note_console_event(DWORD event)
{
    if (!watching.load())
        return FALSE;
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
        if (ending.exchange(true))
            return FALSE;
        return TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        note_end_and_wait_for_exit();
        return TRUE;
    default:
        return FALSE;
    }
}

static LRESULT CALLBACK hear_session_end(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_QUERYENDSESSION)
        return TRUE;
    if (message == WM_ENDSESSION) {
        // FALSE: another program refused, the session goes on.
        if (wparam && watching.load())
            note_end_and_wait_for_exit();
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

constexpr const wchar_t* LISTENER_CLASS = L"GlidoraSessionEnd";

static DWORD WINAPI run_session_listener(void*)
{
    WNDCLASSW listener_class = {};
    listener_class.lpfnWndProc = hear_session_end;
    listener_class.hInstance = GetModuleHandleW(nullptr);
    listener_class.lpszClassName = LISTENER_CLASS;
    if (!RegisterClassW(&listener_class))
        return 0;
    // Never shown: a top-level window all the same, which is what the
    // session's end is sent to (a message-only window is not).
    if (!CreateWindowExW(0, LISTENER_CLASS, L"GLIDORA", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr,
                         listener_class.hInstance, nullptr))
        return 0;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}

void watch_session_signals()
{
    watching.store(true);
    static bool started = false;
    if (started)
        return;
    started = true;
    SetConsoleCtrlHandler(note_console_event, TRUE);
    if (const HANDLE listener = CreateThread(nullptr, 0, run_session_listener, nullptr, 0, nullptr))
        CloseHandle(listener);
}

bool session_ending() { return ending.load(); }

void forget_session_signals()
{
    ending.store(false);
    watching.store(false);
}
