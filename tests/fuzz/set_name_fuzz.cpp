// Any text as a set's name: once mended it needs no more mending, holds no
// character a desktop refuses in a file name and no byte that is no UTF-8,
// fits in SET_NAME_MAX_LETTERS, neither starts nor ends with a blank or a
// dot, names no device of Windows (held against a list of them all, made
// here apart from the mending), and is the name the set's file gives back.

#include <cstdint>
#include <set>
#include <string>

#include "world/level_set.hpp"

static bool trimmed(char c) { return c == ' ' || c == '.'; }

static std::set<std::string> windows_devices()
{
    std::set<std::string> devices = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    for (const char* port : {"COM", "LPT"})
        for (const char* number : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "\xC2\xB9", "\xC2\xB2", "\xC2\xB3"})
            devices.insert(std::string(port) + number);
    return devices;
}

// Windows reads the part before the first dot, in any case, blanks after
// it left out.
static bool names_a_device(const std::string& name)
{
    static const std::set<std::string> devices = windows_devices();
    std::string stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ')
        stem.pop_back();
    for (char& c : stem)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return devices.count(stem) > 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string wanted(reinterpret_cast<const char*>(data), size);
    const std::string name = mended_set_name(wanted);
    if (mended_set_name(name) != name || name_characters(name) != name || letters_in(name) > SET_NAME_MAX_LETTERS)
        __builtin_trap();
    if (name.empty())
        return 0;
    if (trimmed(name.front()) || trimmed(name.back()) || names_a_device(name))
        __builtin_trap();
    if (set_name_of("/home/gracz/Pobrane/" + name + LEVEL_SET_SUFFIX) != name)
        __builtin_trap();
    // A name's characters once made fit are its own: mending the wanted
    // text never adds to them but a dash.
    const std::string characters = name_characters(wanted);
    for (std::size_t at = 0; at < name.size(); ++at)
        if (name[at] != '-' && characters.find(name[at]) == std::string::npos)
            __builtin_trap();
    return 0;
}
