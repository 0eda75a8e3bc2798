#include "harness/headless.hpp"

#include <allegro5/allegro_font.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_primitives.h>
#include <allegro5/allegro_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "app/play_setup.hpp"
#include "harness/scripted_host.hpp"
#include "host/picture_presenter.hpp"
#include "play/frame_loop.hpp"
#include "view/assets.hpp"
#include "world/board.hpp"
#include "world/level_file.hpp"

namespace fs = std::filesystem;

#ifndef GLIDORA_SOURCE_DIR
#error "the tests need GLIDORA_SOURCE_DIR to find the media"
#endif

// Empty until make_sandbox has run; the media functions below build their paths from it and so
// need start-up first.
static std::string sandbox;

static fs::path repository_media() { return fs::path(GLIDORA_SOURCE_DIR) / "media"; }

// Stops the run at start-up with the name of what is missing, before a null pointer can reach a
// drawing call.
static void need(void* loaded, const char* what)
{
    if (!loaded)
        throw std::runtime_error(std::string("headless start-up could not load ") + what);
}

// A link to the repository's file, or a copy where the system makes no
// links for a user (Windows).
static void put_repository_file(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    if (fs::is_directory(from))
        fs::create_directory_symlink(from, to, error);
    else
        fs::create_symlink(from, to, error);
    // The copy takes no error code, so if it fails as well it throws.
    if (error)
        fs::copy(from, to, fs::copy_options::recursive);
}

// A folder of its own, named at random, in the system's temporary folder.
static fs::path new_temporary_folder()
{
    std::random_device random;
    for (int tried = 0; tried < 100; ++tried) {
        const fs::path folder = fs::temp_directory_path() / ("glidora-tests-" + std::to_string(random()));
        // False means that the name is already taken, and another number is tried; other failures
        // throw.
        if (fs::create_directory(folder))
            return folder;
    }
    throw std::runtime_error("headless start-up could not make a temporary folder");
}

static void make_sandbox()
{
    sandbox = new_temporary_folder().string();
    fs::create_directory(fs::path(sandbox) / "media");
    // The player's own files of a repository played in stay out: the saved
    // games, the records and the level sets.
    for (const auto& entry : fs::directory_iterator(repository_media())) {
        const std::string name = entry.path().filename().string();
        // The last test matches only at the start of a name: "stg-2.txt" stays out, "my-stg-2.txt"
        // would be linked.
        if (name != "stg.txt" && name != "rekordy.txt" && name != "settings.ini" && name != "levels" &&
            name.rfind("stg-", 0) != 0)
            put_repository_file(entry.path(), fs::path(sandbox) / "media" / entry.path().filename());
    }
    fs::current_path(sandbox);
}

void start_headless_allegro()
{
    make_sandbox();
    // The order counts: the system comes before the add-ons, and the font add-on before the TTF
    // one that builds on it.
    if (!al_install_system(ALLEGRO_VERSION_INT, std::atexit) || !al_init_image_addon() || !al_init_font_addon() ||
        !al_init_ttf_addon() || !al_init_primitives_addon())
        throw std::runtime_error("headless start-up could not initialise Allegro");
    // The flag applies only to bitmaps made after it, so it has to precede every load and
    // creation. Memory bitmaps need no display.
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    need(create_screen_picture() ? screen_target : nullptr, "the screen bitmap");
    for (const PictureAsset& asset : PICTURE_ASSETS) {
        *asset.bitmap = al_load_bitmap(picture_file(asset).c_str());
        need(*asset.bitmap, asset.file);
    }
    for (const FontAsset& asset : FONT_ASSETS) {
        *asset.font = al_load_ttf_font(FONT_FILE, asset.size, 0);
        need(*asset.font, FONT_FILE);
    }
    screen_background = al_create_bitmap(DISPLAY_WIDTH, DISPLAY_HEIGHT);
    need(screen_background, "a first background");
    al_set_target_bitmap(screen_target);
}

// The fonts keep their file open, and Windows removes no file that is open.
void stop_headless()
{
    for (const FontAsset& asset : FONT_ASSETS) {
        if (*asset.font)
            al_destroy_font(*asset.font);
        *asset.font = nullptr;
    }
    // Leaves the folder first, since Windows does not remove a working directory.
    fs::current_path(fs::temp_directory_path());
    // Links are removed as links and not followed, so the repository's files stay.
    fs::remove_all(sandbox);
}

const std::string& sandbox_dir() { return sandbox; }

void write_media_file(const std::string& name, const std::string& bytes)
{
    const fs::path path = fs::path(sandbox) / "media" / name;
    // Opening a link for writing would overwrite the repository's file, so the link goes first. A
    // name that does not exist is no error here.
    fs::remove(path);
    std::ofstream(path, std::ios::binary) << bytes;
}

void remove_media_file(const std::string& name) { fs::remove(fs::path(sandbox) / "media" / name); }

void restore_media_file(const std::string& name)
{
    const fs::path path = fs::path(sandbox) / "media" / name;
    // Neither a link nor a plain copy can be made over an existing name.
    fs::remove(path);
    put_repository_file(repository_media() / name, path);
}

// The path is UTF-8, as the game's own are, on Windows too.
std::string file_contents(const std::string& path)
{
    std::ifstream file(fs::u8path(path), std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void start_play(HeadlessPlay& game, const VariantGeometry& geometry, const char* saved)
{
    // The progress file must be right before set_up_play, as the labyrinth resumes from it. No
    // text means no file, not an empty one.
    if (saved)
        write_media_file("stg.txt", saved);
    else
        remove_media_file("stg.txt");
    reset_host();
    clear_board();
    level = 1;
    select_variant(geometry);
    game.level_count = count_levels();
    al_set_target_bitmap(screen_target);
    set_up_play(game.play, game.level_count, game.trail_x, game.trail_y);
}

int run_frames(HeadlessPlay& game, int frames)
{
    int done = 0;
    while (done < frames && run_frame(game.play))
        if (game.play.stage == STAGE_FRAME && game.play.hold_steps == 0)
            ++done;
    return done;
}

Pixel screen_pixel(int x, int y) { return bitmap_pixel(screen_target, x, y); }

Pixel bitmap_pixel(ALLEGRO_BITMAP* bitmap, int x, int y)
{
    unsigned char r = 0, g = 0, b = 0;
    al_unmap_rgb(al_get_pixel(bitmap, x, y), &r, &g, &b);
    return {r, g, b};
}
