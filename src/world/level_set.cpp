#include "world/level_set.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "world/file_replace.hpp"
#include "world/level_check.hpp"
#include "world/level_layout.hpp"
#include "world/player_files.hpp"
#include "world/regular_file.hpp"

namespace fs = std::filesystem;

bool read_level_set(const std::string& path, std::vector<LevelGrid>& levels, std::vector<std::string>& problems,
                    Wording words)
{
    levels.clear();
    problems.clear();
    std::string bytes;
    // One byte more than allowed tells a larger file apart.
    if (!read_regular_file(path.c_str(), bytes, LEVEL_SET_MAX_BYTES + 1)) {
        problems.push_back(path + ": " + words(translatable("cannot be read (no such file, or not a regular one)")));
        return false;
    }
    if (bytes.size() > LEVEL_SET_MAX_BYTES) {
        // TRANSLATORS: a file too large to be a level set; the numbers are
        // bytes and levels.
        problems.push_back(path + ": " +
                           worded(words,
                                  translatable("larger than %d bytes, which no level file is (%d levels at most); "
                                               "nothing checked"),
                                  static_cast<int>(LEVEL_SET_MAX_BYTES), MOST_LEVELS));
        return false;
    }
    const CheckedFile checked = check_level_text(bytes, LAYOUT_GENEROUS, words);
    if (!checked.off_layout) {
        levels = checked.levels;
        return true;
    }
    for (const FileProblem& problem : checked.problems)
        if (problem.layout)
            problems.push_back(problem_line(path, problem, words));
    if (checked.unlisted_problems > 0)
        problems.push_back(path + ": " +
                           worded(words, translatable("%lld more problems not listed"), checked.unlisted_problems));
    return false;
}

int set_level_count(const std::string& path)
{
    std::vector<LevelGrid> levels;
    std::vector<std::string> problems;
    read_level_set(path, levels, problems);
    return static_cast<int>(levels.size());
}

bool write_level_set(const std::string& path, const std::vector<LevelGrid>& levels)
{
    return replace_file(path.c_str(), level_file_text(levels));
}

// Characters that one desktop or another refuses in a file name.
static bool forbidden_in_name(unsigned char c)
{
    // The parameter is unsigned because a signed byte of 0x80 or more would be negative and pass
    // for a control character.
    return c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' ||
           c == '<' || c == '>' || c == '|';
}

// The length of the UTF-8 sequence that starts at `at`, or 0 when the
// bytes there are no well-formed character (an overlong form, a surrogate,
// a stray continuation byte, one cut short).
static std::size_t utf8_length(const std::string& text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    std::size_t length = 0;
    unsigned long code = 0;
    if (first < 0x80)
        return 1;
    // 0xC0 and 0xC1 could only begin overlong two-byte forms, so starting at 0xC2 spares the
    // overlong test below a case for length 2.
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
        code = first & 0x1F;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        code = first & 0x0F;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        code = first & 0x07;
    } else {
        return 0;
    }
    // Must come before the loop, which reads every byte of the sequence.
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (overlong || surrogate || code > 0x10FFFF)
        return 0;
    return length;
}

// Blanks and dots at either end of a name go: a leading dot would hide the
// file, and some desktops drop a trailing one.
static bool trimmed_at_ends(char c) { return c == ' ' || c == '.'; }

std::string name_characters(const std::string& text)
{
    std::string name;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8_length(text, at);
        if (length == 0 || (length == 1 && forbidden_in_name(static_cast<unsigned char>(text[at])))) {
            name += '-';
            // A malformed byte has length 0 but must still be stepped over, or the loop would
            // never end; each such byte gets a dash of its own.
            at += std::max<std::size_t>(length, 1);
            continue;
        }
        name.append(text, at, length);
        at += length;
    }
    return name;
}

// A byte 10xxxxxx continues the character its lead byte began.
static bool continues_a_letter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

std::size_t letters_in(const std::string& name)
{
    std::size_t letters = 0;
    for (const char byte : name)
        letters += !continues_a_letter(byte);
    return letters;
}

// Continuation bytes go first, then the lead byte, so a two-byte letter such as C3 A9 disappears
// whole. Empty text stays empty.
void drop_last_letter(std::string& text)
{
    while (!text.empty() && continues_a_letter(text.back()))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

// Cut after the last letter that fits, then trimmed at its end.
static void cut_to_fit(std::string& name)
{
    std::size_t letters = 0;
    std::size_t end = 0;
    while (end < name.size()) {
        if (!continues_a_letter(name[end]) && ++letters > SET_NAME_MAX_LETTERS)
            break;
        ++end;
    }
    while (end > 0 && trimmed_at_ends(name[end - 1]))
        --end;
    name.erase(end);
}

// Windows keeps these names for its devices, in any case and whatever
// follows them after a dot: no file can be called CON.txt or nul.txt
// there, and a set is shared with Windows players wherever it was made.
constexpr const char* DEVICE_NAMES[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
// These with a digit, or a superscript 1, 2 or 3, after them.
constexpr const char* NUMBERED_DEVICE_NAMES[] = {"COM", "LPT"};
constexpr const char* SUPERSCRIPT_DIGITS[] = {"\xC2\xB9", "\xC2\xB2", "\xC2\xB3"};

static bool device_number(const std::string& text)
{
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9')
        return true;
    for (const char* digit : SUPERSCRIPT_DIGITS)
        if (text == digit)
            return true;
    return false;
}

// How long the device's name is that `name` starts with, or 0 when it names
// no device. Windows reads the part before the first dot, blanks after it
// left out.
static std::size_t device_name_length(const std::string& name)
{
    std::string stem = name.substr(0, name.find('.'));
    stem.erase(stem.find_last_not_of(' ') + 1);
    for (char& c : stem)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    for (const char* device : DEVICE_NAMES)
        if (stem == device)
            return stem.size();
    for (const char* device : NUMBERED_DEVICE_NAMES)
        if (stem.compare(0, 3, device) == 0 && device_number(stem.substr(3)))
            return stem.size();
    return 0;
}

std::string mended_set_name(const std::string& wanted)
{
    std::string name = name_characters(wanted);
    const std::size_t first = name.find_first_not_of(" .");
    if (first == std::string::npos)
        return "";
    name.erase(0, first);
    cut_to_fit(name);
    // A dash after a device's name makes it a name of the player's own.
    if (const std::size_t device = device_name_length(name)) {
        name.insert(device, "-");
        cut_to_fit(name);
    }
    return name;
}

// A file name without the sets' suffix, or empty when it has none.
static std::string without_suffix(const std::string& file)
{
    const std::string suffix = LEVEL_SET_SUFFIX;
    // With `<=`, a file named just ".txt" has no set name.
    if (file.size() <= suffix.size() || file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0)
        return "";
    return file.substr(0, file.size() - suffix.size());
}

std::string set_name_of(const std::string& path)
{
    const std::string file = fs::u8path(path).filename().u8string();
    const std::string name = without_suffix(file);
    // A file without the suffix lends its whole name, so "a.dat" stays "a.dat".
    return mended_set_name(name.empty() ? file : name);
}

constexpr const char* LEVEL_SETS_FOLDER_NAME = "levels";
constexpr const char* LEVEL_SETS_VARIABLE = "GLIDORA_LEVEL_SETS";

std::string level_sets_dir()
{
    const char* named = std::getenv(LEVEL_SETS_VARIABLE);
    // A variable set to nothing counts as not set.
    return named && *named ? named : player_file(LEVEL_SETS_FOLDER_NAME);
}

std::string level_set_path(const std::string& name) { return level_sets_dir() + "/" + name + LEVEL_SET_SUFFIX; }

// Lies in the player's folder even when the variable puts the sets elsewhere; "a" gives
// "stg-a.txt".
std::string set_progress_path(const std::string& name) { return player_file(("stg-" + name + ".txt").c_str()); }

std::vector<std::string> level_set_names()
{
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened gives an end iterator, hence an empty list.
    for (const auto& entry : fs::directory_iterator(fs::u8path(level_sets_dir()), error)) {
        const std::string name = without_suffix(entry.path().filename().u8string());
        // A name that mending would change is skipped, so each listed name leads back to its file
        // through level_set_path.
        if (!name.empty() && mended_set_name(name) == name && is_regular_file(entry.path().u8string().c_str()))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool make_level_sets_dir()
{
    std::error_code error;
    fs::create_directories(fs::u8path(level_sets_dir()), error);
    // Asked separately, since create_directories also returns false when the folder already
    // exists.
    return fs::is_directory(fs::u8path(level_sets_dir()), error);
}
