#include "app/startup.hpp"

#include <allegro5/allegro.h>
#include <allegro5/allegro_audio.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_primitives.h>
#include <allegro5/allegro_ttf.h>

#include <cstdio>
#include <cstdlib>

#include "host/back_buffer_check.hpp"
#include "host/catalog_dir.hpp"
#include "host/display_connection.hpp"
#include "host/game_window.hpp"
#include "host/gamepads.hpp"
#include "host/picture_presenter.hpp"
#include "host/player_keys.hpp"
#include "host/pointer.hpp"
#include "host/problem_report.hpp"
#include "host/process_start.hpp"
#include "host/samples.hpp"
#include "host/session_signals.hpp"
#include "host/translation.hpp"
#include "host/window_events.hpp"
#include "view/assets.hpp"
#include "view/snake_sheet.hpp"
#include "view/sound_sign.hpp"
#include "view/sprites.hpp"
#include "world/level_file.hpp"
#include "world/picture_file.hpp"
#include "world/regular_file.hpp"
#include "world/settings.hpp"

// Only report() lowers this and nothing raises it again, so a single problem makes init_game
// return false.
static bool healthy = true;

static void report(const char* problem, const char* subject)
{
    // A longer line is cut to 1023 characters and still ends in a null.
    char line[1024];
    std::snprintf(line, sizeof line, "glidora: %s: %s", subject, problem);
    report_problem_line(line);
    healthy = false;
}

// Returns null once the problem is reported, so callers need only skip the picture. A file cut
// short gets a message of its own and never reaches the decoder.
static ALLEGRO_BITMAP* load_picture(const char* path)
{
    const PictureFileState state = picture_file_state(path);
    if (state == PICTURE_FILE_CUT_SHORT) {
        report(translate("cut short (no end-of-image marker)"), path);
        return nullptr;
    }
    ALLEGRO_BITMAP* picture = state == PICTURE_FILE_LOADABLE ? al_load_bitmap(path) : nullptr;
    if (!picture)
        report(translate("missing or not a readable picture"), path);
    return picture;
}

static ALLEGRO_SAMPLE* load_sound(const char* path)
{
    // A path that is not a regular file is not handed to the loader and is reported like a missing
    // one.
    ALLEGRO_SAMPLE* sample = is_regular_file(path) ? al_load_sample(path) : nullptr;
    if (!sample)
        report(translate("missing or not a readable sound"), path);
    return sample;
}

// Every digit and letter of a Polish text, and the clock's colon.
constexpr const char* LETTERS_TO_DRAW =
    "0123456789:ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzĄĆĘŁŃÓŚŹŻąćęłńóśźż";

// FreeType opens a font file that was cut short as long as its tables of
// names and widths are there; without the outlines every text then draws
// as nothing, and the game would show no clock, no count, no caption.
static bool draws_every_letter(const ALLEGRO_FONT* font)
{
    ALLEGRO_USTR_INFO info;
    // The string is only referenced, not copied, so there is nothing to free.
    const ALLEGRO_USTR* letters = al_ref_cstr(&info, LETTERS_TO_DRAW);
    int position = 0;
    // The position moves on by bytes while whole code points come back, two bytes for a letter
    // such as Ą. A negative result marks the end.
    for (int32_t letter = al_ustr_get_next(letters, &position); letter >= 0;
         letter = al_ustr_get_next(letters, &position)) {
        int x = 0, y = 0, width = 0, height = 0;
        // An empty box counts as a failure too: that is how a glyph without an outline shows
        // itself.
        if (!al_get_glyph_dimensions(font, letter, &x, &y, &width, &height) || width <= 0 || height <= 0)
            return false;
    }
    return true;
}

// One file serves every size, so at most one problem is reported however many sizes fail.
static void load_fonts()
{
    if (!is_regular_file(FONT_FILE)) {
        report(translate("missing or not a readable TrueType font"), FONT_FILE);
        return;
    }
    bool loaded = true;
    bool drawable = true;
    for (const FontAsset& asset : FONT_ASSETS) {
        *asset.font = al_load_ttf_font(FONT_FILE, asset.size, 0);
        loaded = loaded && *asset.font;
        // The null test comes first, so a size that failed to load is never measured.
        drawable = drawable && *asset.font && draws_every_letter(*asset.font);
    }
    if (!loaded)
        report(translate("missing or not a readable TrueType font"), FONT_FILE);
    else if (!drawable)
        report(translate("a TrueType font whose letters cannot be drawn (cut short or damaged)"), FONT_FILE);
}

static void check_sheet(ALLEGRO_BITMAP* sheet, int min_width, int min_height, const char* file)
{
    if (sheet && (al_get_bitmap_width(sheet) < min_width || al_get_bitmap_height(sheet) < min_height))
        report(translate("the sprite sheet is smaller than its layout"), file);
}

// Every composition loads the play picture afresh; make sure it can. The
// frame loop never clears the screen, so the picture it draws first must
// cover the whole window.
static void check_play_picture()
{
    ALLEGRO_BITMAP* picture = load_picture(PLAY_PICTURE_FILE);
    if (!picture)
        return;
    if (al_get_bitmap_width(picture) < DISPLAY_WIDTH || al_get_bitmap_height(picture) < DISPLAY_HEIGHT)
        report(translate("smaller than the window"), PLAY_PICTURE_FILE);
    // The picture was loaded only to be measured; nothing keeps it.
    al_destroy_bitmap(picture);
}

bool init_game(int* level_count)
{
    start_process();
    settings = load_settings_from(settings_file_path().c_str());
    use_player_keys(settings.action_keys);
    start_translation(find_catalog_dir());
    speak_language(settings.language);
    watch_session_signals();
    watch_display_connection();
    if (!al_install_system(ALLEGRO_VERSION_INT, std::atexit)) {
        report(translate("cannot be initialised"), "Allegro");
        return false;
    }
    if (!al_install_keyboard())
        report(translate("cannot be opened"), translate("the keyboard"));
    start_pointer();
    if (!al_init_image_addon() || !al_init_font_addon() || !al_init_ttf_addon() || !al_init_primitives_addon())
        report(translate("cannot be initialised"), translate("Allegro's add-ons"));
    start_sound();
    apply_sound_volume();

    display = open_game_window();
    if (!display)
        report(translate("cannot be opened (is there an X display?)"), translate("the window"));
    else if (!create_screen_picture())
        report(translate("cannot be made (out of video memory?)"), translate("the picture the game draws into"));
    else {
        watch_window(display);
        set_back_buffer_kept(back_buffer_survives_flips(display));
        if (settings.full_screen_at_start == FULL_SCREEN_REMEMBERED && settings.full_screen)
            toggle_full_screen(display);
    }

    for (const PictureAsset& asset : PICTURE_ASSETS)
        *asset.bitmap = load_picture(picture_file(asset).c_str());
    check_sheet(sprites, SPRITE_SHEET_MIN_WIDTH, SPRITE_SHEET_MIN_HEIGHT, picture_file(SPRITES_ASSET).c_str());
    check_sheet(snake_sprites, SNAKE_SHEET_MIN_WIDTH, SNAKE_SHEET_MIN_HEIGHT, SNAKE_SPRITES_FILE);
    load_fonts();
    for (const SampleFile& sample : SAMPLE_FILES)
        *sample.loaded = load_sound(sample.file);
    check_play_picture();

    *level_count = count_levels();
    if (*level_count < 1)
        report(translate("missing or holds no level"), level_file_in_play().c_str());
    answer_lost_display();
    if (!healthy) {
        show_reported_problems();
        return false;
    }
    // The pads last, once nothing can stop the start: a start that fails
    // lets go of the pads' driver within a moment of starting it, and under
    // Wine that can crash the process as it ends (its XInput's own thread,
    // still starting, runs on in the library let go of).
    start_gamepads();
    watch_gamepads();
    return true;
}
