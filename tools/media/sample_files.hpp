#pragma once
// Writers for mono sample files at the synthesiser's rate.

#include <string>

#include "synth.hpp"

namespace media {

// 16-bit PCM, the widest sample size the game's WAV loader reads.
void write_wav(const std::string& path, const Samples& samples);

// Ogg Vorbis with a fixed stream serial number, so equal samples give equal files.
void write_ogg(const std::string& path, const Samples& samples);

}  // namespace media
