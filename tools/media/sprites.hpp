#pragma once
// Painters for every picture on the sprite sheet; each returns its own canvas, sized as its
// rectangle on the sheet.

#include "canvas.hpp"

namespace media {

constexpr int kTile = 40;

// In the order of their rows on the sheet.
enum class Head { neutral, left, right, up, down, crashed, ready };
constexpr int kHeadCount = 7;

enum class Outcome { level_cleared, crash, time_up, game_over, victory };
constexpr int kOutcomeCount = 5;

struct SnakeLook;
Canvas paint_head(const SnakeLook& look, Head head);
Canvas paint_body(const SnakeLook& look);
Canvas paint_item();
Canvas paint_food();
Canvas paint_life();
Canvas paint_life_burst();
Canvas paint_wall();
Canvas paint_logo(int width, int height);
// The logo's round badge with its snake, without the name: the desktop icon's picture.
Canvas paint_emblem();
Canvas paint_pause_panel(int width, int height);
// `height` includes the two empty rows above and below that neighbouring banners share.
Canvas paint_outcome_banner(Outcome outcome, int width, int height);

}  // namespace media
