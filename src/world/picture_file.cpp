#include "world/picture_file.hpp"

#include <cstddef>
#include <cstring>

#include "world/regular_file.hpp"

// Far beyond any picture of the game; a larger JPEG is read this far and
// then counts as cut short.
constexpr std::size_t JPEG_MAX_BYTES = 64u << 20;

constexpr unsigned char MARKER_PREFIX = 0xFF;
constexpr unsigned char START_OF_IMAGE = 0xD8;
constexpr unsigned char END_OF_IMAGE = 0xD9;
constexpr unsigned char START_OF_SCAN = 0xDA;
constexpr unsigned char FIRST_RESTART = 0xD0;
constexpr unsigned char LAST_RESTART = 0xD7;
constexpr unsigned char STUFFED_ZERO = 0x00;

static bool named_jpeg(const char* path)
{
    const std::size_t length = std::strlen(path);
    return length >= 4 && std::strcmp(path + length - 4, ".jpg") == 0;
}

// An end marker could also stand inside a segment (the thumbnail of a
// camera's metadata carries one), so the walk steps over every segment by
// its length instead of searching the bytes for the marker. Inside the
// entropy-coded data a 0xFF byte is followed by 0 or by a restart marker;
// anything else is the next marker.
bool jpeg_reaches_end_marker(const std::string& bytes)
{
    const auto byte_at = [&bytes](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    const std::size_t size = bytes.size();
    if (size < 2 || byte_at(0) != MARKER_PREFIX || byte_at(1) != START_OF_IMAGE)
        return false;
    std::size_t at = 2;
    bool in_scan = false;
    while (at + 1 < size) {
        if (byte_at(at) != MARKER_PREFIX) {
            if (!in_scan)
                return false;
            ++at;
            continue;
        }
        const unsigned char code = byte_at(at + 1);
        if (code == MARKER_PREFIX) {
            ++at;  // a fill byte before a marker
            continue;
        }
        if (code == END_OF_IMAGE)
            return true;
        if (in_scan && (code == STUFFED_ZERO || (code >= FIRST_RESTART && code <= LAST_RESTART))) {
            at += 2;
            continue;
        }
        if (at + 3 >= size)
            return false;
        const std::size_t segment_length = (std::size_t{byte_at(at + 2)} << 8) | byte_at(at + 3);
        if (segment_length < 2)
            return false;
        at += 2 + segment_length;
        in_scan = code == START_OF_SCAN;
    }
    return false;
}

PictureFileState picture_file_state(const char* path)
{
    if (!is_regular_file(path))
        return PICTURE_FILE_MISSING;
    if (!named_jpeg(path))
        return PICTURE_FILE_LOADABLE;
    std::string bytes;
    if (!read_regular_file(path, bytes, JPEG_MAX_BYTES))
        return PICTURE_FILE_MISSING;
    return jpeg_reaches_end_marker(bytes) ? PICTURE_FILE_LOADABLE : PICTURE_FILE_CUT_SHORT;
}
