// The two backdrops: the play screen behind the side column and board, and the board's
// own floor. Both stay dark and low in contrast so that sprites and text stand out.

#include <allegro5/allegro.h>

#include <cmath>

#include "canvas.hpp"
#include "media.hpp"
#include "noise.hpp"

namespace media {
namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 700;
constexpr int kSideColumnWidth = 176;
constexpr int kBoardFloorWidth = 800;
constexpr int kBoardFloorHeight = 600;
constexpr const char* kJpegQuality = "90";

// Overlapping rounded scales, each row lying over the row below, so every scale shows its
// round lower edge. `rim` is 0 inside a scale rising to 1 at that edge; `depth` runs from 0
// at a scale's top to 1 at its bottom.
struct ScaleSample {
    float rim;
    float depth;
};

ScaleSample skin_scale(float x, float y, float radius) {
    const int row = static_cast<int>(std::floor(y / radius));
    for (int j = row - 1; j <= row + 1; ++j) {
        const float offset = (j % 2 == 0) ? 0.0f : radius;
        const float cx = std::round((x - offset) / (2.0f * radius)) * 2.0f * radius + offset;
        const float cy = static_cast<float>(j) * radius;
        const float d = std::hypot(x - cx, y - cy);
        if (d < radius) return {smoothstep(0.8f, 1.0f, d / radius), clamp01((y - cy + radius) / (2.0f * radius))};
    }
    return {0.0f, 0.0f};
}

Canvas paint_screen_backdrop() {
    Canvas c(kScreenWidth, kScreenHeight);
    const Colour top_left = hex(0x15403E);
    const Colour bottom_right = hex(0x061819);
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            const float fx = static_cast<float>(x) + 0.5f;
            const float fy = static_cast<float>(y) + 0.5f;
            const float u = fx / kScreenWidth;
            const float v = fy / kScreenHeight;
            Colour col = mix(top_left, bottom_right, clamp01(0.65f * v + 0.35f * u));

            const float clouds = fractal_noise(fx / 160.0f, fy / 160.0f, 4, 0.5f, 31u) - 0.5f;
            const ScaleSample scale = skin_scale(fx, fy, 22.0f);
            const float relief = 0.045f * scale.rim - 0.03f * (1.0f - scale.depth) + 0.12f * clouds;
            col = mix(col, relief > 0.0f ? hex(0x7FE0C0) : hex(0x000000), std::fabs(relief));

            const float side = 1.0f - smoothstep(kSideColumnWidth - 12.0f, kSideColumnWidth + 4.0f, fx);
            col = mix(col, hex(0x020A0A), 0.35f * side);

            const float edge = std::hypot((u - 0.55f) * 1.3f, v - 0.5f);
            col = mix(col, hex(0x000000), 0.55f * smoothstep(0.35f, 0.95f, edge));
            c.set(x, y, col);
        }
    }
    return c;
}

// Soft moss over dark soil, from layered value noise: broad patches, then small clumps lit
// from the upper left like the sprites, then fine grain.
Canvas paint_board_floor() {
    Canvas c(kBoardFloorWidth, kBoardFloorHeight);
    const Colour soil = hex(0x39342A);
    const Colour moss_dark = hex(0x2E3A2B);
    const Colour moss_light = hex(0x4D5A3A);
    const auto clumps = [](float x, float y) { return fractal_noise(x / 7.0f, y / 7.0f, 3, 0.5f, 42u); };
    for (int y = 0; y < kBoardFloorHeight; ++y) {
        for (int x = 0; x < kBoardFloorWidth; ++x) {
            const float fx = static_cast<float>(x) + 0.5f;
            const float fy = static_cast<float>(y) + 0.5f;
            const float patches = fractal_noise(fx / 150.0f, fy / 150.0f, 5, 0.55f, 41u);
            const float bare = smoothstep(0.38f, 0.25f, fractal_noise(fx / 90.0f, fy / 90.0f, 4, 0.5f, 45u));
            const float relief = clumps(fx - 1.0f, fy - 1.0f) - clumps(fx + 1.0f, fy + 1.0f);
            const float grain = value_noise(fx / 1.6f, fy / 1.6f, 43u) - 0.5f;

            Colour col = mix(moss_dark, moss_light, clamp01((patches - 0.3f) * 2.5f));
            col = mix(col, soil, 0.55f * bare);
            const float light = 0.8f * relief + 0.06f * grain;
            col = mix(col, light > 0.0f ? hex(0xD8E8B0) : hex(0x000000), std::min(0.15f, std::fabs(light)));
            c.set(x, y, col);
        }
    }
    return c;
}

}  // namespace

void write_pictures(const std::string& media_dir) {
    al_set_config_value(al_get_system_config(), "image", "jpeg_quality_level", kJpegQuality);
    paint_screen_backdrop().save(media_dir + "/tpp.jpg");
    paint_board_floor().save(media_dir + "/tlo2.jpg");
}

}  // namespace media
