// The game's reader of compiled catalogs, which speaks the translations on
// Windows, gives for every text of every catalog exactly what GNU gettext
// gives for it on Linux, the texts a catalog leaves untranslated included.

#include <gtest/gtest.h>

#include <string>

#include "harness/headless.hpp"
#include "helpers/languages.hpp"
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

}  // namespace
