// Any compiled catalog: the reader keeps no more than the file is worth,
// its texts sorted, and every text it keeps is found again by its lookup,
// with the translation of the first entry that has it (a catalog from
// elsewhere may hold a text twice). A text is known by its first form; a
// plural's translation keeps its forms one after the other, past zero
// bytes, and the lookup gives the first.

#include <cstdint>
#include <cstring>
#include <string>

#include "host/mo_catalog.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    MoCatalog catalog;
    const bool read = read_mo_catalog(bytes, catalog);
    if (!read && !catalog.texts.empty())
        __builtin_trap();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < catalog.texts.size(); ++i) {
        const auto& [original, translation] = catalog.texts[i];
        kept += original.size() + translation.size();
        if (i > 0 && original < catalog.texts[i - 1].first)
            __builtin_trap();
        if (original.find('\0') != std::string::npos)
            __builtin_trap();
        const char* found = mo_translation(catalog, original.c_str());
        const bool first_of_its_text = i == 0 || catalog.texts[i - 1].first != original;
        if (!found || (first_of_its_text && std::strcmp(found, translation.c_str()) != 0))
            __builtin_trap();
    }
    if (kept > size)
        __builtin_trap();
    return 0;
}
