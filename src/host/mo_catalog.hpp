#pragma once

#include <string>
#include <utility>
#include <vector>

// A compiled catalog, as msgfmt writes it (GNU gettext's manual, "The
// Format of GNU MO Files"): a header of 32-bit words in the byte order of
// the machine that wrote it, then two tables of (length, offset) pairs, the
// original texts sorted and their translations in the same order, each
// text ending in a zero byte. Only what the game asks of a catalog is read:
// a text's translation, and a plural's forms, which follow each other after
// zero bytes, by the rule of the catalog's header. A text with a context is
// kept under its whole key and never asked for.

struct MoCatalog {
    // Sorted by the original text (a plural's by its first form), as msgfmt
    // sorts them; a plural's translation holds all its forms.
    std::vector<std::pair<std::string, std::string>> texts;
    // The header's plural rule (host/plural_rule).
    std::string plural_rule;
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

// The form of the plural whose first original form is `one` that the
// catalog's rule gives `n`, or nullptr where the catalog has none.
const char* mo_plural_translation(const MoCatalog& catalog, const char* one, unsigned long n);
