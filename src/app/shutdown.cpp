#include "app/shutdown.hpp"

#include <initializer_list>

#include "app/saved_game.hpp"
#include "host/display_connection.hpp"
#include "host/frame_pacing.hpp"
#include "host/picture_presenter.hpp"
#include "host/session_signals.hpp"
#include "view/assets.hpp"
#include "view/fade.hpp"
#include "view/item_layer.hpp"
#include "view/sprites.hpp"
#include "world/board.hpp"

constexpr int FADE_FRAMES = 55;
constexpr double FADE_REST = 0.01;
// Wider and taller than the window, with room to spare.
constexpr int FADE_WIDTH = 1100;
constexpr int FADE_HEIGHT = 750;
// The whole shade tile, for a run that never chose a variant.
constexpr int TITLE_SHADE_SIZE = 40;
constexpr unsigned char VEIL_LIGHT = 1;
constexpr unsigned char VEIL_COVER = 15;

static void draw_veil(ALLEGRO_COLOR tint)
{
    SpriteRect shade = sprite_rect(SPR_SHADE);
    if (cell_size == 0)
        shade.width = shade.height = TITLE_SHADE_SIZE;
    draw_sprite_tinted_scaled(shade, tint, 0, 0, FADE_WIDTH, FADE_HEIGHT);
}

// An almost black veil of alpha 15 each frame keeps 240/255 of the picture:
// about 4 % is left after the 55 frames. A session that is ending gets none
// of it: it may take the screen away any moment.
void fade_to_black()
{
    FadeSteps folded{true};
    for (int frame = 0; frame < FADE_FRAMES; ++frame) {
        if (session_ending())
            return;
        fade_step(folded, VEIL_LIGHT, VEIL_COVER, frame == FADE_FRAMES - 1, draw_veil);
        step_rest(FADE_REST);
        show_frame();
    }
}

static void release_display_and_bitmaps()
{
    // Bitmaps outlive their display: the library turns them into memory
    // bitmaps when it goes.
    if (display)
        al_destroy_display(display);
    display = nullptr;
    release_screen_picture();
    release_item_layer();
    for (ALLEGRO_BITMAP** bitmap : {&backdrop, &sprites, &snake_sprites, &screen_background}) {
        if (*bitmap)
            al_destroy_bitmap(*bitmap);
        *bitmap = nullptr;
    }
}

// A session that is ending, before the fade or during it, gets the save and
// nothing more: the display and the bitmaps are left to the library's own
// shutdown at exit, which releases the bitmaps before their display instead
// of first copying every one of them off the graphics card (half a second
// on a software renderer). A display that is gone cannot be released at all.
void shutdown_game(int lives, int clock_seconds)
{
    save_game_on_exit(lives, clock_seconds);
    close_game();
}

void leave_play(int lives, int clock_seconds)
{
    save_game_on_exit(lives, clock_seconds);
    fade_to_black();
}

void close_game()
{
    fade_to_black();
    if (display_lost())
        leave_without_display();
    if (!session_ending())
        release_display_and_bitmaps();
}
