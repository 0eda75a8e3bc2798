// The sheet of the snakes of a game of several (weze.png): a row per snake in the order of
// the game, its body segment first and then its seven heads in the order of the one-player
// heads. The classic body is cut a pixel up and left of its tile, so the tiles start a pixel
// in from the sheet's corner and that cut stays on the sheet.

#include <string>
#include <vector>

#include "media.hpp"
#include "sheet_checks.hpp"
#include "snake_looks.hpp"
#include "sprites.hpp"

namespace media {
namespace {

constexpr int kBorder = 1;
constexpr int kTilesInRow = 1 + kHeadCount;
constexpr int kSheetWidth = kBorder + kTile * kTilesInRow;
constexpr int kSheetHeight = kBorder + kTile * kSnakeLookCount;

Rect tile_rect(int snake, int tile) { return {kBorder + kTile * tile, kBorder + kTile * snake, kTile, kTile}; }

}  // namespace

void write_snake_sheet(const std::string& file) {
    Canvas sheet(kSheetWidth, kSheetHeight);
    std::vector<Rect> used;
    for (int snake = 0; snake < kSnakeLookCount; ++snake) {
        const SnakeLook& look = kSnakeLooks[snake];
        for (int tile = 0; tile < kTilesInRow; ++tile) {
            const Rect r = tile_rect(snake, tile);
            const std::string name = "snake " + std::to_string(snake) + " tile " + std::to_string(tile);
            sheet.paste(tile == 0 ? paint_body(look) : paint_head(look, static_cast<Head>(tile - 1)), r.x, r.y);
            require_transparent_margin(sheet, r, name);
            require_visible_art(sheet, r, name);
            used.push_back(r);
        }
    }
    require_nothing_outside(sheet, used);
    sheet.save(file);
}

}  // namespace media
