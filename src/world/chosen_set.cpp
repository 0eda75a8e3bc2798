/*
 * Stores one name as a line of text and checks it again on each read.
 */
#include "world/chosen_set.hpp"

#include "world/file_replace.hpp"
#include "world/level_set.hpp"
#include "world/regular_file.hpp"

// A name and its line end, with room to spare.
constexpr std::size_t CHOSEN_SET_MAX_BYTES = 1024;

std::string read_chosen_set()
{
    std::string text;
    if (!read_regular_file(CHOSEN_SET_FILE, text, CHOSEN_SET_MAX_BYTES))
        return "";
    // With no line end, find_first_of gives npos and the whole text is the name.
    const std::string name = text.substr(0, text.find_first_of("\r\n"));
    return mended_set_name(name) == name ? name : "";
}

bool write_chosen_set(const std::string& name) { return replace_file(CHOSEN_SET_FILE, name + "\n"); }
