#pragma once
// One writer per kind of file in media/; each throws std::runtime_error when it cannot
// produce a file that the game can use.

#include <string>

namespace media {

// The sheet's words are in the language in use (host/translation).
void write_sprite_sheet(const std::string& file);
// The snakes of a game of several have no words: one sheet for every language.
void write_snake_sheet(const std::string& file);
void write_pictures(const std::string& media_dir);
void write_sounds(const std::string& media_dir);
void write_font_files(const std::string& media_dir);
void write_icons(const std::string& media_dir);

}  // namespace media
