#pragma once

#include <string>

// The compiled catalogs of po/ as the machine reads them: GNU gettext on
// Linux, the game's own reader of the same files on Windows
// (host/mo_catalog), where no gettext comes with the system.

constexpr const char* TEXT_DOMAIN = "glidora";

// From now on the texts come from the catalogs of `languages` in
// `catalog_dir`, a list as gettext's LANGUAGE writes it ("de:en": the first
// catalog that has a text gives it); an empty list speaks the texts as
// written.
void open_catalogs(const std::string& languages, const std::string& catalog_dir);

// The text as the open catalogs give it, or the text itself.
const char* catalog_text(const char* text);

// A count's form of the plural known by its forms for one and for many, as
// the open catalogs give it; as written, `one` for 1 and `many` for any
// other count.
const char* catalog_count_text(const char* one, const char* many, unsigned long n);
