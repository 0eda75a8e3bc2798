// The game's font: Liberation Sans Regular from Debian's fonts-liberation2, copied under the
// name the game opens, with its licence beside it.

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

#include "media.hpp"

namespace media {
namespace {

constexpr const char* kFontSource = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
constexpr const char* kCopyrightSource = "/usr/share/doc/fonts-liberation2/copyright";
constexpr const char* kFontVersion = "2.1.5";
constexpr const char* kFontStanza = "Files: *";

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + path);
}

// The name table stores the version as UTF-16BE text; the licence note must not name a
// version other than the one copied.
bool font_has_version(const std::string& font, const std::string& version) {
    std::string wide;
    for (const char ch : "Version " + version) {
        wide += '\0';
        wide += ch;
    }
    return font.find(wide) != std::string::npos;
}

// The Debian copyright file's paragraph for the fonts themselves, continuation lines unwrapped.
std::string font_licence_terms(const std::string& copyright) {
    std::istringstream in(copyright);
    std::string line;
    std::string terms;
    bool inside = false;
    while (std::getline(in, line)) {
        if (line == kFontStanza) {
            inside = true;
            continue;
        }
        if (!inside) continue;
        if (line.rfind("Files:", 0) == 0) break;
        if (line.empty()) continue;
        if (line == " .") {
            terms += "\n";
        } else if (line[0] == ' ') {
            terms += line.substr(1) + "\n";
        } else {
            terms += "\n" + line + "\n";
        }
    }
    if (terms.find("SIL OPEN FONT LICENSE Version 1.1") == std::string::npos) {
        throw std::runtime_error(std::string("no SIL OFL 1.1 text for the fonts in ") + kCopyrightSource);
    }
    return terms;
}

}  // namespace

void write_font_files(const std::string& media_dir) {
    const std::string font = read_file(kFontSource);
    if (!font_has_version(font, kFontVersion)) {
        throw std::runtime_error(std::string(kFontSource) + " is not version " + kFontVersion);
    }
    write_file(media_dir + "/arial.ttf", font);
    write_file(media_dir + "/arial.ttf.LICENSE",
               std::string("arial.ttf is Liberation Sans Regular ") + kFontVersion +
                   " (LiberationSans-Regular.ttf) from Debian's fonts-liberation2 package, renamed.\n" +
                   font_licence_terms(read_file(kCopyrightSource)));
}

}  // namespace media
