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

    // Where entry `index` of the table at `table` has its text, which must
    // end in a zero byte where its length says.
    bool text_at(std::uint32_t table, std::uint32_t index, std::uint32_t& offset, std::uint32_t& length) const
    {
        const std::size_t entry = std::size_t{table} + std::size_t{index} * 8;
        if (!word(entry, length) || !word(entry + 4, offset))
            return false;
        return offset < bytes.size() && bytes.size() - offset > length && bytes[offset + length] == '\0';
    }

    // A plural's forms follow each other after zero bytes: the first stands
    // for the text, and ends at the first zero byte, at the latest the one
    // text_at found.
    std::string first_form(std::uint32_t offset) const { return bytes.c_str() + offset; }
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
    // Entries may all point at one long text, which copied once for each
    // would take memory by the square of the file's size (a catalog of a
    // megabyte dropped into the game's folder would take all there is).
    // msgfmt keeps each text once: a catalog whose texts take more bytes
    // than the file holds shares them, and is refused before anything is
    // copied.
    std::size_t text_bytes = 0;
    for (std::uint32_t i = 0; i < count; ++i)
        for (std::size_t table : {ORIGINALS_WORD, TRANSLATIONS_WORD}) {
            std::uint32_t offset = 0, length = 0;
            if (!reader.text_at(header[table], i, offset, length))
                return false;
            text_bytes += length;
            if (text_bytes > bytes.size())
                return false;
        }
    catalog.texts.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t original = 0, original_length = 0, translation = 0, translation_length = 0;
        reader.text_at(header[ORIGINALS_WORD], i, original, original_length);
        reader.text_at(header[TRANSLATIONS_WORD], i, translation, translation_length);
        // A plural is known by its first form; its translation keeps every
        // form, the first of which stands for the text.
        catalog.texts.emplace_back(reader.first_form(original), bytes.substr(translation, translation_length));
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
