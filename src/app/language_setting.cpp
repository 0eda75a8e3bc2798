#include "app/language_setting.hpp"

#include "host/translation.hpp"
#include "view/assets.hpp"
#include "view/sprites.hpp"
#include "world/picture_file.hpp"
#include "world/settings.hpp"

// A picture that cannot be loaded in the new language, or is smaller than
// the sheet's layout (the one picture with words), leaves the one there is:
// the words of a banner in the language before are better than none.
static void load_pictures_with_words()
{
    for (const PictureAsset& asset : PICTURE_ASSETS) {
        if (!asset.has_words)
            continue;
        const std::string file = picture_file(asset);
        ALLEGRO_BITMAP* loaded =
            picture_file_state(file.c_str()) == PICTURE_FILE_LOADABLE ? al_load_bitmap(file.c_str()) : nullptr;
        if (!loaded)
            continue;
        if (al_get_bitmap_width(loaded) < SPRITE_SHEET_MIN_WIDTH || al_get_bitmap_height(loaded) < SPRITE_SHEET_MIN_HEIGHT) {
            al_destroy_bitmap(loaded);
            continue;
        }
        al_destroy_bitmap(*asset.bitmap);
        *asset.bitmap = loaded;
    }
}

void speak_chosen_language()
{
    const std::string before = language_in_use();
    speak_language(settings.language);
    if (language_in_use() != before)
        load_pictures_with_words();
}
