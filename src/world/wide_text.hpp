#pragma once

#include <filesystem>
#include <string>

// Windows only. The game spells every path and text in UTF-8; Windows'
// wide calls take them whatever the player's code page, a player's folder
// below C:\Users\Paweł\ included.
inline std::wstring wide_text(const std::string& text) { return std::filesystem::u8path(text).wstring(); }
