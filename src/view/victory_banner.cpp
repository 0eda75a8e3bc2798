#include "view/victory_banner.hpp"

#include <allegro5/allegro_font.h>

#include <algorithm>
#include <cstdio>

#include "host/picture_presenter.hpp"
#include "host/translation.hpp"
#include "view/assets.hpp"
#include "view/banner.hpp"
#include "world/play_state.hpp"

// The line of the lives and the time, centred under the grown banner, gold
// with a shadow so that it reads over the board and the snake.
constexpr int GROWN_LEFT_X = BANNER_CENTRE_X - VICTORY_GROWTH_FRAMES;
constexpr int GROWN_WIDTH = 4 * VICTORY_GROWTH_FRAMES + BANNER_MIN_WIDTH;
constexpr int GROWN_BOTTOM_Y = BANNER_TOP_Y + 2 * VICTORY_GROWTH_FRAMES + BANNER_MIN_HEIGHT;
constexpr int SCORE_CENTRE_X = GROWN_LEFT_X + GROWN_WIDTH / 2;
constexpr int SCORE_Y = GROWN_BOTTOM_Y + 8;
constexpr int SHADOW_OFFSET = 2;
constexpr int SECONDS_PER_MINUTE = 60;

// TRANSLATORS: under the banner of a game won: the lives left and the time
// left on the clock (minutes:seconds), at most 480 pixels wide.
constexpr const char* SCORE_FORMAT = translatable("Życia: %d · zapas czasu %s");

void draw_victory_banner(int frames, int lives, int seconds_left)
{
    const int f = std::clamp(frames, 1, VICTORY_GROWTH_FRAMES);
    draw_growing_banner(OUTCOME_WON, f);
    if (f < VICTORY_GROWTH_FRAMES || drawing_unseen())
        return;
    // Formatted on the stack: a frame allocates nothing.
    const int seconds = std::max(seconds_left, 0);
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d", seconds / SECONDS_PER_MINUTE, seconds % SECONDS_PER_MINUTE);
    char text[128];
    std::snprintf(text, sizeof text, translate(SCORE_FORMAT), std::max(lives, 0), time);
    al_draw_text(font_medium, al_map_rgb(0, 0, 0), SCORE_CENTRE_X + SHADOW_OFFSET, SCORE_Y + SHADOW_OFFSET,
                 ALLEGRO_ALIGN_CENTRE, text);
    al_draw_text(font_medium, al_map_rgb(255, 214, 90), SCORE_CENTRE_X, SCORE_Y, ALLEGRO_ALIGN_CENTRE, text);
}
