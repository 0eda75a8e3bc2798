// The reader of compiled catalogs that speaks the translations on Windows:
// the build's own catalogs, a catalog written in the other byte order, and
// every way a damaged one is refused. (Held against GNU gettext's own
// answers in mo_catalog_gettext_test.cpp.)

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "harness/headless.hpp"
#include "host/mo_catalog.hpp"

#ifndef GLIDORA_CATALOG_DIR
#error "the tests need GLIDORA_CATALOG_DIR to find the build's catalogs"
#endif

namespace {

std::string catalog_bytes(const std::string& language)
{
    return file_contents(std::string(GLIDORA_CATALOG_DIR) + "/" + language + "/LC_MESSAGES/glidora.mo");
}

// A catalog as msgfmt lays one out: header, the two tables, then the texts
// (each with its zero byte), its words in either byte order.
std::string make_catalog(const std::vector<std::pair<std::string, std::string>>& texts, bool big_endian)
{
    std::string bytes;
    const auto word = [&](std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            const int shift = big_endian ? 24 - 8 * i : 8 * i;
            bytes += static_cast<char>((value >> shift) & 0xFF);
        }
    };
    const auto count = static_cast<std::uint32_t>(texts.size());
    const std::uint32_t originals = 28, translations = originals + 8 * count;
    std::uint32_t offset = translations + 8 * count;
    word(0x950412de);
    word(0);
    word(count);
    word(originals);
    word(translations);
    word(0);  // no hash table
    word(0);
    std::string strings;
    for (int side = 0; side < 2; ++side)
        for (const auto& [original, translation] : texts) {
            const std::string& text = side == 0 ? original : translation;
            word(static_cast<std::uint32_t>(text.size()));
            word(offset);
            offset += static_cast<std::uint32_t>(text.size()) + 1;
            strings += text;
            strings += '\0';
        }
    return bytes + strings;
}

const std::vector<std::pair<std::string, std::string>> SMALL_CATALOG = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {"pauza", "pause"},
    {"wąż %s", "snake %s"},
    {std::string("jabłko\0jabłka", 13), std::string("apple\0apples", 12)},
};

TEST(MoCatalog, ReadsTheBuildsCatalogs)
{
    MoCatalog english;
    ASSERT_TRUE(read_mo_catalog(catalog_bytes("en"), english));
    ASSERT_NE(mo_translation(english, "wersja tradycyjna"), nullptr);
    EXPECT_STREQ(mo_translation(english, "wersja tradycyjna"), "classic mode");
    EXPECT_STREQ(mo_translation(english, "Rekordy: %s"), "Records: %s");
    EXPECT_EQ(mo_translation(english, "no such text"), nullptr);
    EXPECT_EQ(mo_translation(english, "wersja"), nullptr) << "a prefix of a text is no text";

    MoCatalog polish;
    ASSERT_TRUE(read_mo_catalog(catalog_bytes("pl"), polish));
    EXPECT_EQ(mo_translation(polish, "wersja tradycyjna"), nullptr) << "the window's texts stay as written";
}

TEST(MoCatalog, ReadsEitherByteOrder)
{
    for (bool big_endian : {false, true}) {
        SCOPED_TRACE(big_endian ? "big-endian" : "little-endian");
        MoCatalog catalog;
        ASSERT_TRUE(read_mo_catalog(make_catalog(SMALL_CATALOG, big_endian), catalog));
        EXPECT_STREQ(mo_translation(catalog, "pauza"), "pause");
        EXPECT_STREQ(mo_translation(catalog, "wąż %s"), "snake %s");
        EXPECT_STREQ(mo_translation(catalog, "jabłko"), "apple") << "a plural's first form";
        EXPECT_EQ(mo_translation(catalog, "jabłka"), nullptr);
    }
}

// Cut anywhere, or with any word of its header or tables pointing outside
// it, a catalog is refused whole, and reading it never reads outside it
// (the sanitizer build would see).
TEST(MoCatalog, RefusesADamagedCatalog)
{
    const std::string whole = make_catalog(SMALL_CATALOG, false);
    MoCatalog catalog;
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_FALSE(read_mo_catalog(whole.substr(0, length), catalog)) << "cut to " << length << " bytes";
        EXPECT_TRUE(catalog.texts.empty());
    }
    const auto with_word = [&](std::size_t at, std::uint32_t value) {
        std::string bytes = whole;
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        return bytes;
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"not a catalog's magic", with_word(0, 0x12345678)},
        {"a major revision it does not know", with_word(4, 0x00020000)},
        {"more texts than the file holds", with_word(8, 0xFFFFFFFF)},
        {"the originals' table outside the file", with_word(12, 0xFFFFFFF0)},
        {"the translations' table outside the file", with_word(16, static_cast<std::uint32_t>(whole.size()))},
        {"a text's length beyond the file", with_word(28 + 8, 0x7FFFFFFF)},
        {"a text's offset beyond the file", with_word(28 + 12, 0xFFFFFFFF)},
        {"a text without its zero byte", with_word(28 + 8, 6)},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(read_mo_catalog(c.bytes, catalog)) << c.what;
        EXPECT_TRUE(catalog.texts.empty()) << c.what;
    }
    EXPECT_TRUE(read_mo_catalog(with_word(4, 0x00010001), catalog)) << "a minor revision of revision 1 reads";
}

// Every byte the catalog keeps: its table and each text's own.
std::size_t kept_bytes(const MoCatalog& catalog)
{
    std::size_t bytes = catalog.texts.capacity() * sizeof catalog.texts[0];
    for (const auto& [original, translation] : catalog.texts)
        bytes += original.capacity() + translation.capacity();
    return bytes;
}

// Entries that all point at one long text: copied once for each, a catalog
// of 64 KiB took 128 MiB, and one of a megabyte all the memory there was.
TEST(MoCatalog, EntriesSharingOneTextTakeNoMoreThanTheFileIsWorth)
{
    constexpr std::uint32_t ENTRIES = 2048, SHARED_LENGTH = 32 * 1024;
    const std::uint32_t originals = 28, translations = originals + 8 * ENTRIES, text = translations + 8 * ENTRIES;
    std::string bytes;
    const auto word = [&](std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    for (std::uint32_t value : {0x950412deu, 0u, ENTRIES, originals, translations, 0u, 0u})
        word(value);
    for (std::uint32_t entry = 0; entry < 2 * ENTRIES; ++entry) {
        word(SHARED_LENGTH);
        word(text);
    }
    bytes += std::string(SHARED_LENGTH, 'x') + '\0';

    MoCatalog catalog;
    EXPECT_FALSE(read_mo_catalog(bytes, catalog)) << "texts shared by many entries";
    EXPECT_LE(kept_bytes(catalog), 8 * bytes.size());

    // As large, each text its own: read, and kept within the same bound.
    std::vector<std::pair<std::string, std::string>> texts;
    for (std::uint32_t i = 0; i < 512; ++i)
        texts.emplace_back("tekst " + std::to_string(100000 + i) + std::string(50, 'x'),
                           "text " + std::to_string(100000 + i) + std::string(50, 'y'));
    const std::string distinct = make_catalog(texts, false);
    ASSERT_TRUE(read_mo_catalog(distinct, catalog));
    EXPECT_STREQ(mo_translation(catalog, texts[7].first.c_str()), texts[7].second.c_str());
    EXPECT_LE(kept_bytes(catalog), 8 * distinct.size());
}

}  // namespace
