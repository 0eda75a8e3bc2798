// The banner of a game won: its own plate of the sprite sheet, grown as
// every outcome banner grows, and once grown the lives and the time left
// under it, in the language in use.

#include <gtest/gtest.h>

#include <allegro5/allegro_font.h>

#include <string>

#include "harness/headless.hpp"
#include "helpers/languages.hpp"
#include "helpers/text_band.hpp"
#include "view/assets.hpp"
#include "world/play_state.hpp"
#include "view/sprites.hpp"
#include "view/victory_banner.hpp"

namespace {

using namespace snake;

void draw_on_black(int frames, int lives, int seconds_left)
{
    al_set_target_bitmap(screen_target);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    draw_victory_banner(frames, lives, seconds_left);
}

// The plate is gold, unlike the purple of the game lost, and it is a plate
// of its own: the row under the game-end banner on the sheet.
TEST(VictoryBanner, GrowsFromTheBoardsMiddleToItsFullSize)
{
    const SpriteRect won = sprite_rect(SPR_BANNER, OUTCOME_WON);
    const SpriteRect lost = sprite_rect(SPR_BANNER, OUTCOME_GAME_END);
    EXPECT_EQ(won.y, lost.y + 50);
    EXPECT_LE(won.y + won.height, al_get_bitmap_height(sprites));

    draw_on_black(80, 3, 65);
    const Pixel middle = screen_pixel(590, 300);
    EXPECT_GT(middle.r, 150);
    EXPECT_GT(middle.r, middle.b + 60) << "gold, not the game lost's purple";
    for (const auto& [x, y] : {std::pair{360, 321}, {820, 321}, {590, 292}, {590, 350}})
        EXPECT_NE(screen_pixel(x, y), (Pixel{0, 0, 0})) << x << "," << y << " inside the grown banner";
    for (const auto& [x, y] : {std::pair{345, 321}, {835, 321}, {590, 276}})
        EXPECT_EQ(screen_pixel(x, y), (Pixel{0, 0, 0})) << x << "," << y << " outside it";

    // Halfway, 320 x 42 at (390, 240): the old edges are black again.
    draw_on_black(40, 3, 65);
    EXPECT_NE(screen_pixel(590, 261), (Pixel{0, 0, 0}));
    EXPECT_EQ(screen_pixel(360, 300), (Pixel{0, 0, 0}));
    EXPECT_EQ(screen_pixel(590, 300), (Pixel{0, 0, 0})) << "below the half-grown banner";
}

// The lives and the time left show only once the banner has grown, centred
// under it, as wide as their text in the language spoken.
TEST(VictoryBanner, TheLivesAndTheTimeLeftShowUnderTheGrownBanner)
{
    draw_on_black(79, 3, 65);
    EXPECT_EQ(text_band(screen_target, 364, 410).right, -1) << "nothing under a banner still growing";

    struct Case {
        std::string language;
        int lives, seconds;
        const char* text;
    };
    for (const Case& c : {Case{UNTRANSLATED, 3, 65, "Życia: 3 · zapas czasu 01:05"},
                          Case{UNTRANSLATED, 0, 0, "Życia: 0 · zapas czasu 00:00"},
                          Case{"en", 7, 2850, "Lives: 7 · time to spare 47:30"}}) {
        SCOPED_TRACE(c.text);
        const SpokenLanguage spoken(c.language);
        draw_on_black(80, c.lives, c.seconds);
        const TextBand line = text_band(screen_target, 364, 410);
        ASSERT_GT(line.right, 0);
        EXPECT_FALSE(line.grey);
        EXPECT_NEAR((line.left + line.right) / 2, 590, 3);
        EXPECT_NEAR(line.right - line.left, al_get_text_width(font_medium, c.text), 5);
    }
}

}  // namespace
