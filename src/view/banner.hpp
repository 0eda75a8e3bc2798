#pragma once

// Where every outcome banner grows: frame f of its growth draws its row of
// the sprite sheet 4f + 160 wide and f + 2 tall at (430 - f, 200 + f), to
// 480 x 82 at (350, 280) when grown for 80 frames.
constexpr int BANNER_CENTRE_X = 430;
constexpr int BANNER_TOP_Y = 200;
constexpr int BANNER_MIN_WIDTH = 160;
constexpr int BANNER_MIN_HEIGHT = 2;
// Grown, every banner holds at this size.
constexpr int BANNER_GROWN_FRAMES = 80;

struct BannerPlace {
    int x;
    int y;
    int width;
    int height;
};

constexpr BannerPlace banner_place(int frames)
{
    return {BANNER_CENTRE_X - frames, BANNER_TOP_Y + frames, 4 * frames + BANNER_MIN_WIDTH,
            frames + BANNER_MIN_HEIGHT};
}

void draw_growing_banner(int row, int frames);
