/*
 * Encodes mono float samples as Vorbis and writes them to disk in Ogg pages. write_ogg opens the
 * file, has the encoder write its headers, feeds it the samples in chunks and ends with an empty
 * chunk that flushes what is left. Within the encoder, samples become blocks, blocks become
 * packets and packets collect into pages, so one call may write several pages or none. The headers
 * must come first and the empty chunk last.
 */
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "sample_files.hpp"

namespace media {
namespace {

constexpr int kOggSerial = 0x474C4944;
// On libvorbis's variable bitrate scale, which runs from -0.1 to 1.0.
constexpr float kVorbisQuality = 0.5f;
constexpr int kChunkFrames = 1024;

void write_page(std::ofstream& out, const ogg_page& page) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

// Owns libvorbis's encoder state, which must be torn down in reverse order of set-up.
class VorbisEncoder {
public:
    VorbisEncoder() {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, 1, kSampleRate, kVorbisQuality) != 0) {
            // The destructor does not run when a constructor throws, so the info set up so far is
            // cleared here.
            vorbis_info_clear(&info_);
            throw std::runtime_error("libvorbisenc refused the encoder settings");
        }
        vorbis_comment_init(&comment_);
        // The analysis state keeps a pointer to info_, and the block one to dsp_, so these members
        // must stay at the same address and be cleared after their users.
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, kOggSerial);
    }
    ~VorbisEncoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    // A copy would point into the other object's members and clear the same libvorbis memory
    // twice.
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    void write_headers(std::ofstream& out) {
        ogg_packet identification, comments, codebooks;
        // Vorbis decoders expect these three packets in exactly this order.
        vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &identification);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        // Audio must start on a fresh page.
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) write_page(out, page);
    }

    // An empty span marks the end of the stream.
    void encode(std::ofstream& out, const float* frames, int count) {
        // With no frames there is nothing to copy. The zero count passed on below is what tells
        // libvorbis that the input has ended.
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp_, count);
            std::memcpy(buffer[0], frames, sizeof(float) * static_cast<std::size_t>(count));
        }
        vorbis_analysis_wrote(&dsp_, count);
        // The encoder holds samples back until it has enough for a block, so this loop may not run
        // at all for a given chunk.
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) != 0) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                // Gives a page only once enough data has gathered or the stream has ended; until
                // then the packets wait in stream_ for a later call.
                while (ogg_stream_pageout(&stream_, &page) != 0) {
                    write_page(out, page);
                    // The page marked as end of stream is the last one, so nothing may follow it.
                    if (ogg_page_eos(&page)) return;
                }
            }
        }
    }

private:
    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
};

}  // namespace

void write_ogg(const std::string& path, const Samples& samples) {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path);
    VorbisEncoder encoder;
    encoder.write_headers(out);
    for (std::size_t at = 0; at < samples.size(); at += kChunkFrames) {
        // The last chunk may be short: 2500 samples go in as 1024, 1024 and 452.
        const int count = static_cast<int>(std::min<std::size_t>(kChunkFrames, samples.size() - at));
        encoder.encode(out, samples.data() + at, count);
    }
    encoder.encode(out, nullptr, 0);
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace media
