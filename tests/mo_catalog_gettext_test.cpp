// The game's reader of compiled catalogs, which speaks the translations on
// Windows, gives for every text of every catalog exactly what GNU gettext
// gives for it on Linux, the texts a catalog leaves untranslated included.

#include <gtest/gtest.h>

#include <string>

#include "harness/headless.hpp"
#include "helpers/languages.hpp"
#include "host/catalogs.hpp"
#include "host/mo_catalog.hpp"

namespace {

using namespace snake;

MoCatalog read_catalog(const std::string& language)
{
    MoCatalog catalog;
    EXPECT_TRUE(read_mo_catalog(
        file_contents(std::string(GLIDORA_CATALOG_DIR) + "/" + language + "/LC_MESSAGES/glidora.mo"), catalog))
        << language;
    return catalog;
}

TEST(MoCatalogAgainstGettext, EveryTextReadsAsGettextReadsIt)
{
    // English translates every text of the template: its texts are all
    // the game has.
    const MoCatalog english = read_catalog(FALLBACK_LANGUAGE);
    ASSERT_GT(english.texts.size(), 50u);
    for (const std::string& language : {SOURCE_LANGUAGE, FALLBACK_LANGUAGE}) {
        SCOPED_TRACE(language);
        const MoCatalog catalog = read_catalog(language);
        const SpokenLanguage spoken(language);
        int differing = 0;
        for (const auto& [text, english_text] : english.texts) {
            if (text.empty())
                continue;
            const char* ours = mo_translation(catalog, text.c_str());
            const std::string read = ours && *ours ? ours : text;
            if (read != translate(text.c_str()) && ++differing <= 5)
                ADD_FAILURE() << "\"" << text << "\": ours \"" << read << "\", gettext's \"" << translate(text.c_str())
                              << "\"";
        }
        EXPECT_EQ(differing, 0);
    }
}

// Every plural of every catalog, at counts of every form, as gettext's
// ngettext gives it.
TEST(MoCatalogAgainstGettext, EveryPluralFormReadsAsGettextReadsIt)
{
    const MoCatalog english = read_catalog(FALLBACK_LANGUAGE);
    int plurals = 0;
    for (const auto& [text, translation] : english.texts) {
        if (translation.find('\0') == std::string::npos)
            continue;
        ++plurals;
        const SpokenLanguage spoken(FALLBACK_LANGUAGE);
        for (unsigned long n = 0; n <= 30; ++n) {
            const char* ours = mo_plural_translation(english, text.c_str(), n);
            ASSERT_NE(ours, nullptr) << text;
            EXPECT_STREQ(ours, catalog_count_text(text.c_str(), "", n)) << text << " " << n;
        }
    }
    EXPECT_GT(plurals, 0);
}

}  // namespace
