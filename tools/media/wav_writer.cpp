/*
 * Writes mono 16-bit PCM samples as a WAV file: a RIFF header, a format chunk and one data chunk.
 * The sizes are computed from the sample count before anything is written, so the file is produced
 * in one forward pass without seeking back.
 */
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "sample_files.hpp"

namespace media {
namespace {

// Shifting out the low byte first gives the little-endian order WAV needs on any host: 44100 is
// 0xAC44 and becomes 44 AC 00 00.
void put_u32(std::ofstream& out, std::uint32_t v) {
    const char bytes[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                           static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
    out.write(bytes, 4);
}

void put_u16(std::ofstream& out, std::uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
    out.write(bytes, 2);
}

}  // namespace

void write_wav(const std::string& path, const Samples& samples) {
    constexpr std::uint16_t channels = 1;
    constexpr std::uint16_t bits = 16;
    constexpr std::uint16_t block_align = channels * bits / 8;
    constexpr std::uint32_t fmt_chunk_size = 16;
    constexpr std::uint16_t pcm_format = 1;
    const auto data_size = static_cast<std::uint32_t>(samples.size() * block_align);

    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path);
    out.write("RIFF", 4);
    // Counts everything after this field, which is 36 bytes plus the data: 15876 samples make
    // 31752 data bytes and a value of 31788.
    put_u32(out, 4 + (8 + fmt_chunk_size) + (8 + data_size));
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    put_u32(out, fmt_chunk_size);
    put_u16(out, pcm_format);
    put_u16(out, channels);
    put_u32(out, kSampleRate);
    put_u32(out, kSampleRate * block_align);
    put_u16(out, block_align);
    put_u16(out, bits);
    out.write("data", 4);
    put_u32(out, data_size);
    for (float v : samples) {
        // Clamping comes before scaling, so a sample beyond full scale flattens instead of
        // wrapping to the opposite sign. Levels run from -32767 to 32767.
        const long level = std::lround(std::fmax(-1.0f, std::fmin(1.0f, v)) * 32767.0f);
        put_u16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(level)));
    }
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace media
