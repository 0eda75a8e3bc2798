// A bevelled slate block that fills its whole tile, so walls laid edge to edge read as one
// masonry wall with dark joints between the blocks.

#include "noise.hpp"
#include "sprites.hpp"

namespace media {

Canvas paint_wall() {
    Canvas c(kTile, kTile);
    const Colour joint = hex(0x24212E);
    fill(
        c, [](Vec2) { return -1.0f; }, joint);

    const Sdf block = [](Vec2 p) { return sd_round_box(p, {20.0f, 20.0f}, {19.0f, 19.0f}, 4.0f); };
    const Paint stone = [](Vec2 p) {
        const float grain = fractal_noise(p.x / 6.0f, p.y / 6.0f, 3, 0.55f, 7u);
        const float speckle = value_noise(p.x * 0.9f, p.y * 0.9f, 11u);
        const Colour base = mix(hex(0x6A6880), hex(0x8A869C), grain);
        return mix(base, hex(0x4E4B60), 0.35f * smoothstep(0.7f, 0.95f, speckle));
    };
    fill_lit(c, block, stone, 4.5f, 0.2f);
    return c;
}

}  // namespace media
