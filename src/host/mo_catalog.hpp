#pragma once

#include <string>
#include <utility>
#include <vector>

// A compiled catalog, as msgfmt writes it (GNU gettext's manual, "The
// Format of GNU MO Files"): a header of 32-bit words in the byte order of
// the machine that wrote it, then two tables of (length, offset) pairs, the
// original texts sorted and their translations in the same order, each
// text ending in a zero byte. Only what the game asks of a catalog is read:
// a text's translation; a plural's first form and a text with a context
// are kept under their whole key and never asked for.

struct MoCatalog {
    // Sorted by the original text, as msgfmt sorts them.
    std::vector<std::pair<std::string, std::string>> texts;
};

// False, with `catalog` empty, for anything that is not a whole catalog: a
// wrong magic number, a major revision above 1, a table or a text outside
// the file or without its zero byte, texts that take more bytes than the
// file holds (entries sharing them). What it keeps is in proportion to the
// file's size.
bool read_mo_catalog(const std::string& bytes, MoCatalog& catalog);

// The translation of `text`, or nullptr where the catalog has none. The
// pointer lives as long as the catalog.
const char* mo_translation(const MoCatalog& catalog, const char* text);
