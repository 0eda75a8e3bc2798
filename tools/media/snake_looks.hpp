#pragma once
// How each snake of the game looks: the classic's green snake, and beside it in a game of
// several the others, each in a colour of its own and with a mark of its own. The colours
// alone would not tell them apart for every player: the lightness of their skins lies far
// apart and every mark is a different pattern, so a snake stays itself in any colour vision.

#include "canvas.hpp"
#include "palette.hpp"

namespace media {

// The pattern each body segment carries on its back.
enum class Mark { diamonds, spots, rings, bands };

struct SnakeLook {
    Colour skin;
    Colour marking;
    Colour belly;
    Colour outline;
    // The ring round the pupil; clear leaves the eye white.
    Colour iris;
    Mark mark;
};

inline const SnakeLook kClassicSnake = {
    kSnakeGreen, kSnakeMarking, hex(0xA8E868), kSnakeOutline, hex(0x000000, 0.0f), Mark::diamonds};

// In the order of the snakes of a game: snake 0 is the classic's own.
inline const SnakeLook kSnakeLooks[] = {
    kClassicSnake,
    // Light: a sunny yellow with dark brown spots and red eyes.
    {hex(0xF6D83E), hex(0x8A6010), hex(0xFFF6C0), hex(0x4A3206), hex(0xD8402A), Mark::spots},
    // Dark: a deep blue with a pale ring on each segment and golden eyes.
    {hex(0x2A46A8), hex(0x121C58), hex(0xC4D8FF), hex(0x080E34), hex(0xFFC83A), Mark::rings},
    // Between: a brick red with a dark cross down the back and pale blue eyes.
    {hex(0xE0643A), hex(0x7A2212), hex(0xFFC8A8), hex(0x360A04), hex(0x58C8FF), Mark::bands},
};
constexpr int kSnakeLookCount = 4;

}  // namespace media
