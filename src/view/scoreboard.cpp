#include "view/scoreboard.hpp"

#include <allegro5/allegro_font.h>

#include <cstdio>

#include "host/picture_presenter.hpp"
#include "host/translation.hpp"
#include "view/assets.hpp"
#include "view/snake_identity.hpp"
#include "view/snake_sheet.hpp"
#include "world/play_state.hpp"

// TRANSLATORS: the round's number in the side column of a game of several
// snakes, in the large panel font, at most 140 pixels wide.
constexpr const char* ROUND_FORMAT = translatable("Runda %d");
// TRANSLATORS: under a snake's name in the side column: its length and the
// rounds it has won, each at most 110 pixels wide.
constexpr const char* LENGTH_FORMAT = translatable("długość: %d");
constexpr const char* WON_FORMAT = translatable("wygrane: %d");

// Where the length counter of one player alone stands.
constexpr int ROUND_X = 96;
constexpr int ROUND_Y = 185;
constexpr Rgb ROUND_GREY = {169, 169, 169};

// A block of three lines per snake: its head and name, then its counts
// under the name.
constexpr int FIRST_BLOCK_Y = SCOREBOARD_TOP + 14;
constexpr int BLOCK_PITCH = 70;
constexpr int LINE_PITCH = 21;
constexpr int ICON_X = 26;
constexpr int ICON_SIZE = 24;
constexpr int ICON_RISE = 2;
constexpr int TEXT_X = 56;

// A snake that no longer moves keeps this much of its light.
constexpr float DIMMED = 0.4f;

static ALLEGRO_COLOR dimmed(Rgb rgb, float light)
{
    return al_map_rgb_f(light * rgb.r / 255.0f, light * rgb.g / 255.0f, light * rgb.b / 255.0f);
}

static void draw_snake_line(const PlayScene& scene, int snake)
{
    const float light = scene.moving[snake] == 1 ? 1.0f : DIMMED;
    const int y = FIRST_BLOCK_Y + BLOCK_PITCH * snake;
    // The tint darkens the head as it does the words, under premultiplied
    // blending as everywhere.
    const SpriteRect icon = snake_head_rect(snake, HEADING_NONE);
    al_draw_tinted_scaled_bitmap(snake_sprites, al_map_rgba_f(light, light, light, 1.0f), icon.x, icon.y, icon.width,
                                 icon.height, ICON_X, y - ICON_RISE, ICON_SIZE, ICON_SIZE, 0);
    // Formatted on the stack: a frame allocates nothing.
    char text[64];
    format_snake_name(text, sizeof text, snake, scene.players);
    al_draw_text(font_small, dimmed(SNAKE_COLOURS[snake], light), TEXT_X, y, ALLEGRO_ALIGN_LEFT, text);
    std::snprintf(text, sizeof text, translate(LENGTH_FORMAT), scene.lengths[snake]);
    al_draw_text(font_small, dimmed(TEXT_GREY, light), TEXT_X, y + LINE_PITCH, ALLEGRO_ALIGN_LEFT, text);
    std::snprintf(text, sizeof text, translate(WON_FORMAT), scene.rounds_won[snake]);
    al_draw_text(font_small, dimmed(TEXT_GREY, light), TEXT_X, y + 2 * LINE_PITCH, ALLEGRO_ALIGN_LEFT, text);
}

void draw_scoreboard(const PlayScene& scene)
{
    if (drawing_unseen())
        return;
    char round[32];
    std::snprintf(round, sizeof round, translate(ROUND_FORMAT), scene.round);
    al_draw_text(font_medium, colour_of(ROUND_GREY), ROUND_X, ROUND_Y, ALLEGRO_ALIGN_CENTRE, round);
    for (int i = 0; i < scene.snakes && i < MOST_SNAKES; ++i)
        draw_snake_line(scene, i);
}
