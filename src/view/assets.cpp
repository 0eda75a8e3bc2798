#include "view/assets.hpp"

#include "host/language_choice.hpp"
#include "host/translation.hpp"

ALLEGRO_BITMAP* backdrop = nullptr;
ALLEGRO_BITMAP* sprites = nullptr;
ALLEGRO_BITMAP* snake_sprites = nullptr;
ALLEGRO_BITMAP* screen_background = nullptr;
ALLEGRO_FONT* font_small = nullptr;
ALLEGRO_FONT* font_medium = nullptr;
ALLEGRO_FONT* font_large = nullptr;

std::string picture_file(const PictureAsset& asset)
{
    const std::string& language = language_in_use();
    const std::string file = asset.file;
    if (!asset.has_words || language == UNTRANSLATED || language == SOURCE_LANGUAGE)
        return file;
    // The name needs a dot: without one rfind gives npos and the second substr throws.
    const std::size_t dot = file.rfind('.');
    return file.substr(0, dot) + "-" + language + file.substr(dot);
}
