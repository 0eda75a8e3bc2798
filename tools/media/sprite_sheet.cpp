// Lays every sprite out at its fixed place on the sheet (el.png, and el-LANGUAGE.png with the
// words of another language) and checks the rules the game's drawing depends on before the
// file is written.

#include <string>
#include <utility>
#include <vector>

#include "media.hpp"
#include "sheet_checks.hpp"
#include "snake_looks.hpp"
#include "sprites.hpp"

namespace media {
namespace {

constexpr int kSheetWidth = 540;
constexpr int kSheetHeight = 472;

constexpr Rect kItem{40, 0, kTile, kTile};
constexpr Rect kFood{80, 0, kTile, kTile};
constexpr Rect kWall{120, 0, kTile, kTile};
constexpr Rect kBody{40, 40, kTile, kTile};
constexpr Rect kLife{80, 40, kTile, kTile};
constexpr Rect kShade{80, 80, kTile, kTile};
constexpr Rect kLifeBurst{160, 40, kTile, kTile};
constexpr Rect kLogo{200, 0, 130, 112};
constexpr Rect kPausePanel{170, 145, 280, 75};
constexpr int kHeadsTop = 40;
constexpr int kBannerX = 170;
constexpr int kBannersTop = 220;
// Two less than the banner height, so neighbours overlap by kBannerSharedRows: banner 0 covers
// rows 220 to 271 and banner 1 starts at 270. The three constants have to change together.
constexpr int kBannerPitch = 50;
constexpr int kBannerWidth = 370;
constexpr int kBannerHeight = 52;
constexpr int kBannerSharedRows = 2;
// The classic game draws the body from one pixel up and left of its tile.
constexpr Rect kClassicBody{39, 39, 39, 39};

Rect head_rect(int index) { return {0, kHeadsTop + kTile * index, kTile, kTile}; }
Rect banner_rect(int index) { return {kBannerX, kBannersTop + kBannerPitch * index, kBannerWidth, kBannerHeight}; }

void check(const Canvas& sheet, const std::vector<Rect>& used) {
    require(sheet.width() == kSheetWidth && sheet.height() == kSheetHeight, "wrong size");

    std::vector<std::pair<Rect, std::string>> tiles = {
        {kItem, "item"}, {kFood, "food"}, {kBody, "body"}, {kLife, "life"}, {kLifeBurst, "life burst"}};
    for (int i = 0; i < kHeadCount; ++i) tiles.push_back({head_rect(i), "head " + std::to_string(i)});
    for (const auto& [rect, name] : tiles) {
        require_transparent_margin(sheet, rect, name);
        require_visible_art(sheet, rect, name);
    }
    require_visible_art(sheet, kWall, "wall");
    require_visible_art(sheet, kLogo, "logo");
    require_visible_art(sheet, kPausePanel, "pause panel");

    require_transparent_rect(sheet, {kClassicBody.x, kClassicBody.y, 1, kClassicBody.h},
                             "the classic body's left column must be transparent");
    require_transparent_rect(sheet, {kClassicBody.x, kClassicBody.y, kClassicBody.w, 1},
                             "the classic body's top row must be transparent");

    for (int y = kShade.y; y < kShade.y + kShade.h; ++y) {
        for (int x = kShade.x; x < kShade.x + kShade.w; ++x) {
            const Colour c = sheet.pixel(x, y);
            require(c.r == 1.0f && c.g == 1.0f && c.b == 1.0f && c.a == 1.0f, "shade tile must be opaque white");
        }
    }

    for (int i = 0; i < kOutcomeCount; ++i) {
        const Rect r = banner_rect(i);
        require_visible_art(sheet, r, "banner " + std::to_string(i));
        require_transparent_rect(sheet, {r.x, r.y, r.w, kBannerSharedRows}, "banner rows shared with a neighbour");
        require_transparent_rect(sheet, {r.x, r.y + r.h - kBannerSharedRows, r.w, kBannerSharedRows},
                                 "banner rows shared with a neighbour");
    }

    require_nothing_outside(sheet, used);
}

}  // namespace

void write_sprite_sheet(const std::string& file) {
    Canvas sheet(kSheetWidth, kSheetHeight);
    std::vector<Rect> used;
    const auto place = [&](const Canvas& sprite, Rect r) {
        require(sprite.width() == r.w && sprite.height() == r.h, "a sprite does not match its rectangle");
        sheet.paste(sprite, r.x, r.y);
        used.push_back(r);
    };

    for (int i = 0; i < kHeadCount; ++i) place(paint_head(kClassicSnake, static_cast<Head>(i)), head_rect(i));
    place(paint_item(), kItem);
    place(paint_food(), kFood);
    place(paint_wall(), kWall);
    place(paint_body(kClassicSnake), kBody);
    place(paint_life(), kLife);
    place(paint_life_burst(), kLifeBurst);
    place(paint_logo(kLogo.w, kLogo.h), kLogo);
    place(paint_pause_panel(kPausePanel.w, kPausePanel.h), kPausePanel);
    for (int i = 0; i < kOutcomeCount; ++i) {
        place(paint_outcome_banner(static_cast<Outcome>(i), kBannerWidth, kBannerHeight), banner_rect(i));
    }
    // Only ever drawn stretched and tinted, so it must be plain white.
    Canvas shade(kShade.w, kShade.h);
    for (int y = 0; y < kShade.h; ++y) {
        for (int x = 0; x < kShade.w; ++x) shade.set(x, y, hex(0xFFFFFF));
    }
    place(shade, kShade);

    check(sheet, used);
    sheet.save(file);
}

}  // namespace media
