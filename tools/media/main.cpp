// Writes every file of media/ into the directory given as the only argument (default: media).

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_ttf.h>

#include <exception>
#include <iostream>
#include <string>

#include "media.hpp"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: " << argv[0] << " [media directory]\n";
        return 2;
    }
    const std::string media_dir = argc == 2 ? argv[1] : "media";
    if (!al_init() || !al_init_image_addon() || !al_init_font_addon() || !al_init_ttf_addon()) {
        std::cerr << "glidora_media: cannot start Allegro and its image and font add-ons\n";
        return 1;
    }
    try {
        media::write_font_files(media_dir);
        media::write_levels(media_dir);
        media::write_sprite_sheet(media_dir);
        media::write_pictures(media_dir);
        media::write_sounds(media_dir);
        media::write_icons(media_dir);
    } catch (const std::exception& e) {
        std::cerr << "glidora_media: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
