// Writes every file of media/ but the levels (the level tool packs those) into the
// directory given first. The sprite sheet carries words, so it is written once in Polish
// (el.png) and once more, as el-LANGUAGE.png, for every other language whose catalog lies
// in the catalog directory given second (the build's locale/, which the build makes from po/).

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_ttf.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include "host/language_choice.hpp"
#include "host/translation.hpp"
#include "media.hpp"

namespace {

std::set<std::string> catalog_languages(const std::string& catalog_dir) {
    std::set<std::string> languages;
    for (const auto& entry : std::filesystem::directory_iterator(catalog_dir)) {
        const std::string language = entry.path().filename().string();
        if (language != SOURCE_LANGUAGE && has_catalog(catalog_dir, language)) languages.insert(language);
    }
    return languages;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " MEDIA_DIRECTORY CATALOG_DIRECTORY\n";
        return 2;
    }
    const std::string media_dir = argv[1];
    const std::string catalog_dir = argv[2];
    if (!al_init() || !al_init_image_addon() || !al_init_font_addon() || !al_init_ttf_addon()) {
        std::cerr << "glidora_media: cannot start Allegro and its image and font add-ons\n";
        return 1;
    }
    try {
        media::write_font_files(media_dir);
        media::write_sprite_sheet(media_dir + "/el.png");
        for (const std::string& language : catalog_languages(catalog_dir)) {
            use_language(language, catalog_dir);
            media::write_sprite_sheet(media_dir + "/el-" + language + ".png");
        }
        use_language(UNTRANSLATED, catalog_dir);
        media::write_snake_sheet(media_dir + "/weze.png");
        media::write_pictures(media_dir);
        media::write_sounds(media_dir);
        media::write_icons(media_dir);
    } catch (const std::exception& e) {
        std::cerr << "glidora_media: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
