#include "copy_process.hpp"

#include <windows.h>

std::string this_program()
{
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::string(path, length) : "";
}

// Each argument quoted, as the C runtime of the copy splits its command
// line again (none of the race's arguments holds a quote).
bool start_copy(const std::string& program, const std::vector<std::string>& arguments, CopyProcess& copy)
{
    std::string line = "\"" + program + "\"";
    for (const std::string& argument : arguments)
        line += " \"" + argument + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return false;
    CloseHandle(process.hThread);
    copy.id = reinterpret_cast<long long>(process.hProcess);
    return true;
}

bool copy_ended(const CopyProcess& copy, int& status)
{
    const HANDLE process = reinterpret_cast<HANDLE>(copy.id);
    if (WaitForSingleObject(process, 0) != WAIT_OBJECT_0)
        return false;
    DWORD code = 0;
    GetExitCodeProcess(process, &code);
    CloseHandle(process);
    status = static_cast<int>(code);
    return true;
}
