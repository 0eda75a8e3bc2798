#pragma once
// Colours shared by several pictures, so the whole game keeps one look.

#include "canvas.hpp"

namespace media {

inline const Colour kSnakeGreen = hex(0x4BC23C);
inline const Colour kSnakeMarking = hex(0x2A8A32);
inline const Colour kSnakeOutline = hex(0x0D3A18);
inline const Colour kEyeWhite = hex(0xFFFFFF);
inline const Colour kPupil = hex(0x122014);
inline const Colour kTongue = hex(0xE8354A);
inline const Colour kGold = hex(0xFFD24A);
inline const Colour kShadow = hex(0x000000, 0.35f);

}  // namespace media
