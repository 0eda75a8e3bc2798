#pragma once

#include <string>

// Whether a picture file may be handed to the loader. Allegro gives libjpeg
// nothing once a file runs out, and libjpeg, which counts on its source to
// supply the end-of-image marker, then reads on past its buffer: a JPEG cut
// short can hang the loader for good. So a JPEG is walked first, and must
// reach that marker; whatever follows it (padding, a tool's metadata) is
// the loader's to ignore.

enum PictureFileState {
    PICTURE_FILE_MISSING = 0,    // absent, or not a regular file once links are followed
    PICTURE_FILE_CUT_SHORT = 1,  // a JPEG that ends before its end-of-image marker
    PICTURE_FILE_LOADABLE = 2,
};

PictureFileState picture_file_state(const char* path);

// Follows the JPEG's segments and the entropy-coded data of its scans up
// to the end-of-image marker; false when the bytes end first.
bool jpeg_reaches_end_marker(const std::string& bytes);
