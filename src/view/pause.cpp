#include "view/pause.hpp"

#include <initializer_list>

#include "host/frame_pacing.hpp"
#include "host/host.hpp"
#include "view/player_wait.hpp"
#include "view/sound_sign.hpp"
#include "view/sprites.hpp"
#include "world/settings.hpp"

// A little wider than the window, as the title picture is.
constexpr int VEIL_WIDTH = 1024;
constexpr int VEIL_HEIGHT = 700;
// Dark grey at alpha 100: the frame beneath keeps 155/255 of its light.
constexpr unsigned char VEIL_GREY = 30;
constexpr unsigned char VEIL_ALPHA = 100;
constexpr int PAUSE_PANEL_X = 450;
constexpr int PAUSE_PANEL_Y = 310;

// Enter is tested before each poll and the others after it: Enter held
// with Space in the frame's poll ends the pause at once, an arrow held with
// Space only if it is still down at the pause's first poll. The rest
// between polls is left out when the next test will end the pause.
static void wait_for_resume_key()
{
    PlayerWait wait;
    wait.ends_before_poll = [] { return host_key_down(ALLEGRO_KEY_ENTER); };
    wait.look = [] {
        for (int key : {ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_LEFT, ALLEGRO_KEY_UP, ALLEGRO_KEY_DOWN, ALLEGRO_KEY_ESCAPE})
            if (host_key_down(key))
                return WAIT_ENDS;
        return WAIT_GOES_ON;
    };
    wait.follows_sound_sign = true;
    wait_for_player(wait);
}

// Space, or the window left for another (unless the player said not to):
// a play is not lost to a message clicked elsewhere.
bool pause_asked()
{
    return host_key_down(ALLEGRO_KEY_SPACE) || (settings.pause_when_window_left == 1 && host_focus_lost());
}

// The keyboard keeps the state polled here until the next frame polls: an
// Esc that ends the pause is still seen by that frame's leave test.
void check_pause()
{
    if (!pause_asked())
        return;
    // The sound's sign stays bright over the veil.
    erase_sound_sign();
    draw_sprite_tinted_scaled(sprite_rect(SPR_SHADE), al_map_rgba(VEIL_GREY, VEIL_GREY, VEIL_GREY, VEIL_ALPHA), 0, 0,
                              VEIL_WIDTH, VEIL_HEIGHT);
    draw_sprite(sprite_rect(SPR_PAUSE), PAUSE_PANEL_X, PAUSE_PANEL_Y);
    draw_sound_sign();
    show_frame();
    wait_for_resume_key();
}
