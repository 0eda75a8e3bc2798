#include "host/mo_catalog.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "host/plural_rule.hpp"

constexpr std::uint32_t MO_MAGIC = 0x950412de;
constexpr std::uint32_t MO_MAGIC_SWAPPED = 0xde120495;
constexpr std::uint32_t MO_HIGHEST_MAJOR_REVISION = 1;

// Word offsets in the header.
constexpr std::size_t HEADER_WORDS = 5;
constexpr std::size_t REVISION_WORD = 1;
constexpr std::size_t COUNT_WORD = 2;
constexpr std::size_t ORIGINALS_WORD = 3;
constexpr std::size_t TRANSLATIONS_WORD = 4;

namespace {

struct MoReader {
    const std::string& bytes;
    bool swapped;

    bool word(std::size_t at, std::uint32_t& value) const
    {
        if (at > bytes.size() || bytes.size() - at < 4)
            return false;
        const auto byte = [&](std::size_t i) { return std::uint32_t{static_cast<unsigned char>(bytes[at + i])}; };
        value = swapped ? byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3)
                        : byte(3) << 24 | byte(2) << 16 | byte(1) << 8 | byte(0);
        return true;
    }

    // Entry `index` of the table at `table`: its text, up to its zero byte,
    // which must stand where its length says.
    bool text(std::uint32_t table, std::uint32_t index, std::string& out) const
    {
        const std::size_t entry = std::size_t{table} + std::size_t{index} * 8;
        std::uint32_t length = 0, offset = 0;
        if (!word(entry, length) || !word(entry + 4, offset))
            return false;
        if (offset >= bytes.size() || bytes.size() - offset <= length || bytes[offset + length] != '\0')
            return false;
        out.assign(bytes, offset, length);
        return true;
    }
};

}  // namespace

bool read_mo_catalog(const std::string& bytes, MoCatalog& catalog)
{
    catalog.texts.clear();
    MoReader reader{bytes, false};
    std::uint32_t magic = 0;
    if (!reader.word(0, magic) || (magic != MO_MAGIC && magic != MO_MAGIC_SWAPPED))
        return false;
    reader.swapped = magic == MO_MAGIC_SWAPPED;
    std::uint32_t header[HEADER_WORDS] = {};
    for (std::size_t i = 1; i < HEADER_WORDS; ++i)
        if (!reader.word(i * 4, header[i]))
            return false;
    if (header[REVISION_WORD] >> 16 > MO_HIGHEST_MAJOR_REVISION)
        return false;
    // Each entry takes 16 bytes of the tables, so a count beyond the file
    // is refused before anything is reserved for it.
    const std::uint32_t count = header[COUNT_WORD];
    if (count > bytes.size() / 16)
        return false;
    catalog.texts.reserve(count);
    std::string original, translation;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!reader.text(header[ORIGINALS_WORD], i, original) ||
            !reader.text(header[TRANSLATIONS_WORD], i, translation)) {
            catalog.texts.clear();
            return false;
        }
        // A plural is known by its first form; its translation keeps every
        // form, the first of which stands for the text.
        catalog.texts.emplace_back(original.substr(0, original.find('\0')), translation);
    }
    // msgfmt writes them sorted; a catalog from elsewhere may not be.
    std::stable_sort(catalog.texts.begin(), catalog.texts.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // A catalog without a rule of its own counts as English does, as
    // gettext takes it.
    const char* header_text = mo_translation(catalog, "");
    const std::string rule = header_text ? plural_rule_of_header(header_text) : "";
    catalog.plural_rule = rule.empty() ? "n != 1" : rule;
    return true;
}

static const std::string* translation_of(const MoCatalog& catalog, const char* text)
{
    const auto found = std::lower_bound(catalog.texts.begin(), catalog.texts.end(), text,
                                        [](const auto& entry, const char* key) { return entry.first < key; });
    if (found == catalog.texts.end() || found->first != text)
        return nullptr;
    return &found->second;
}

const char* mo_translation(const MoCatalog& catalog, const char* text)
{
    const std::string* translation = translation_of(catalog, text);
    return translation ? translation->c_str() : nullptr;
}

// As gettext, a rule that cannot be read, or a form the entry lacks, gives
// none.
const char* mo_plural_translation(const MoCatalog& catalog, const char* one, unsigned long n)
{
    const std::string* forms = translation_of(catalog, one);
    unsigned long form = 0;
    if (!forms || !plural_form_of(catalog.plural_rule, n, form))
        return nullptr;
    std::size_t start = 0;
    for (unsigned long i = 0; i < form; ++i) {
        start = forms->find('\0', start);
        if (start == std::string::npos)
            return nullptr;
        ++start;
    }
    return forms->c_str() + start;
}
