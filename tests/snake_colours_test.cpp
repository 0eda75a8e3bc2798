// The snakes of a game of several stay apart for players with any of the
// common colour-blindnesses: every pair of them differs clearly in the
// lightness of its body, or in the pattern of its lightness, in normal
// vision and under a full-severity simulation of deuteranopia, protanopia
// and tritanopia (the matrices of Machado, Oliveira and Fernandes, 2009,
// severity 1, applied in linear RGB). A red and a green snake of one
// lightness and one pattern, the palette to avoid, is told apart in normal
// vision by hue alone, which these measures leave out: it fails them.

#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "view/assets.hpp"
#include "view/snake_sheet.hpp"
#include "world/line_up.hpp"

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

struct Vision {
    const char* name;
    Matrix matrix;
};

const Vision VISIONS[] = {
    {"normal vision", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

// A tile as linear RGB per pixel, and whether the pixel is opaque.
struct Tile {
    std::vector<std::array<double, 3>> linear;
    std::vector<bool> opaque;
};

constexpr int TILE = 40;

double to_linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

Tile read_tile(ALLEGRO_BITMAP* sheet, const SpriteRect& rect)
{
    Tile tile;
    for (int y = 0; y < TILE; ++y)
        for (int x = 0; x < TILE; ++x) {
            unsigned char r, g, b, a;
            al_unmap_rgba(al_get_pixel(sheet, rect.x + x, rect.y + y), &r, &g, &b, &a);
            tile.linear.push_back({to_linear(r / 255.0), to_linear(g / 255.0), to_linear(b / 255.0)});
            tile.opaque.push_back(a == 255);
        }
    return tile;
}

double luminance(const std::array<double, 3>& linear)
{
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2];
}

// CIE L* of each pixel as the vision sees it, from the luminance of the
// simulated colour (clipped to the gamut, as a screen shows it).
std::vector<double> lightness_map(const Tile& tile, const Matrix& m)
{
    std::vector<double> map;
    for (const auto& c : tile.linear) {
        double seen[3];
        for (int i = 0; i < 3; ++i)
            seen[i] = std::clamp(m[i][0] * c[0] + m[i][1] * c[1] + m[i][2] * c[2], 0.0, 1.0);
        const double y = luminance({seen[0], seen[1], seen[2]});
        map.push_back(y > 216.0 / 24389.0 ? 116.0 * std::cbrt(y) - 16.0 : y * 24389.0 / 27.0);
    }
    return map;
}

struct Difference {
    double lightness;  // of the means over the pixels opaque in both
    double pattern;    // the mean of what differs once the means are taken out
};

Difference difference(const Tile& a, const Tile& b, const Matrix& m)
{
    const std::vector<double> la = lightness_map(a, m);
    const std::vector<double> lb = lightness_map(b, m);
    double mean_a = 0, mean_b = 0;
    int count = 0;
    for (std::size_t i = 0; i < la.size(); ++i)
        if (a.opaque[i] && b.opaque[i]) {
            mean_a += la[i];
            mean_b += lb[i];
            ++count;
        }
    mean_a /= count;
    mean_b /= count;
    double pattern = 0;
    for (std::size_t i = 0; i < la.size(); ++i)
        if (a.opaque[i] && b.opaque[i])
            pattern += std::fabs((la[i] - mean_a) - (lb[i] - mean_b));
    return {std::fabs(mean_a - mean_b), pattern / count};
}

// Apart by a fifth of the lightness scale, or by a pattern as strong as a
// mark: two renderings of one tile differ by nothing here.
constexpr double LIGHTNESS_APART = 15.0;
constexpr double PATTERN_APART = 6.0;

bool told_apart(const Difference& d) { return d.lightness >= LIGHTNESS_APART || d.pattern >= PATTERN_APART; }

bool stays_apart_in_every_vision(const Tile& a, const Tile& b)
{
    for (const Vision& vision : VISIONS)
        if (!told_apart(difference(a, b, vision.matrix)))
            return false;
    return true;
}

const Vision& vision_named(const std::string& name)
{
    for (const Vision& vision : VISIONS)
        if (name == vision.name)
            return vision;
    throw std::invalid_argument(name);
}

struct Sheet {
    ALLEGRO_BITMAP* bitmap;
    explicit Sheet(const char* file) : bitmap(al_load_bitmap(file)) {}
    ~Sheet()
    {
        if (bitmap)
            al_destroy_bitmap(bitmap);
    }
};

TEST(SnakeColours, EveryPairOfSnakesStaysApartInEveryColourVision)
{
    const Sheet sheet(SNAKE_SPRITES_FILE);
    ASSERT_TRUE(sheet.bitmap) << SNAKE_SPRITES_FILE;
    std::vector<Tile> bodies;
    for (int snake = 0; snake < MOST_SNAKES; ++snake) {
        SpriteRect tile = snake_body_rect(snake);
        // The whole 40-pixel tile, not the classic's cut of it.
        tile.x = SNAKE_SHEET.left + SNAKE_SHEET.tile * SNAKE_SHEET.body_tile;
        tile.y = SNAKE_SHEET.top + SNAKE_SHEET.tile * snake;
        bodies.push_back(read_tile(sheet.bitmap, tile));
    }
    for (const Vision& vision : VISIONS)
        for (int a = 0; a < MOST_SNAKES; ++a)
            for (int b = a + 1; b < MOST_SNAKES; ++b) {
                const Difference d = difference(bodies[a], bodies[b], vision.matrix);
                EXPECT_TRUE(told_apart(d)) << vision.name << ": snakes " << a << " and " << b << " differ by "
                                           << d.lightness << " in lightness and " << d.pattern << " in pattern";
            }
}

// The palette to avoid: two snakes without marks, the classic body's
// shading in a pure red and in a green of the same luminance. Normal vision
// tells them apart by hue alone and deuteranopia hardly at all: the check
// must fail them.
TEST(SnakeColours, ARedAndAGreenSnakeOfOneLightnessFailTheCheck)
{
    const Sheet sheet(SNAKE_SPRITES_FILE);
    ASSERT_TRUE(sheet.bitmap) << SNAKE_SPRITES_FILE;
    const Tile classic = read_tile(sheet.bitmap, {SNAKE_SHEET.left, SNAKE_SHEET.top, TILE, TILE});
    double brightest = 0;
    for (const auto& c : classic.linear)
        brightest = std::max(brightest, luminance(c));
    constexpr double GREEN_OF_RED_LUMINANCE = 0.2126 / 0.7152;
    Tile green = classic, red = classic;
    for (std::size_t i = 0; i < classic.linear.size(); ++i) {
        const double shade = luminance(classic.linear[i]) / brightest;
        red.linear[i] = {shade, 0.0, 0.0};
        green.linear[i] = {0.0, shade * GREEN_OF_RED_LUMINANCE, 0.0};
    }
    EXPECT_FALSE(stays_apart_in_every_vision(green, red));
    for (const char* vision : {"normal vision", "deuteranopia"}) {
        const Difference d = difference(green, red, vision_named(vision).matrix);
        EXPECT_FALSE(told_apart(d)) << vision << ": " << d.lightness << " in lightness, " << d.pattern << " in pattern";
    }
}

}  // namespace
