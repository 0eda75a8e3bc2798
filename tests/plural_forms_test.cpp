// A count's form in each language: the catalogs' plural rules read as GNU
// gettext reads them (the Windows build has only the game's own reader),
// and the game's counted texts in Polish, as written and in English.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/headless.hpp"
#include "helpers/languages.hpp"
#include "host/mo_catalog.hpp"
#include "host/plural_rule.hpp"

namespace {

using namespace snake;

constexpr const char* POLISH_HEADER_RULE =
    "(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)";

TEST(PluralRule, EachCountTakesTheFormItsRuleGives)
{
    struct Case {
        const char* rule;
        std::vector<std::pair<unsigned long, unsigned long>> forms;
    };
    const std::vector<Case> cases = {
        {POLISH_HEADER_RULE,
         {{0, 2}, {1, 0}, {2, 1}, {4, 1}, {5, 2}, {11, 2}, {12, 2}, {14, 2}, {21, 2}, {22, 1}, {25, 2}, {102, 1},
          {112, 2}, {552, 1}}},
        {"(n != 1)", {{0, 1}, {1, 0}, {2, 1}}},
        {"0", {{0, 0}, {7, 0}}},
        // Latvian's, for a chain of choices, and one of every operator.
        {"n%10==1 && n%100!=11 ? 0 : n != 0 ? 1 : 2", {{0, 2}, {1, 0}, {11, 1}, {21, 0}, {5, 1}}},
        {"!(n<3) + n/2*2 - (n>=5) + (n<=1) + (n>9 || n==0)", {{0, 2}, {1, 1}, {3, 3}, {5, 4}, {10, 11}}},
    };
    for (const Case& c : cases)
        for (const auto& [n, want] : c.forms) {
            unsigned long form = 99;
            EXPECT_TRUE(plural_form_of(c.rule, n, form)) << c.rule;
            EXPECT_EQ(form, want) << c.rule << " at " << n;
        }
}

TEST(PluralRule, ARuleThatIsNoExpressionGivesNoForm)
{
    const std::string deep = std::string(100, '(') + "n" + std::string(100, ')');
    for (const std::string& rule : {std::string(""), std::string("n =="), std::string("(n"), std::string("n ? 1"),
                                    std::string("n % 0"), std::string("m"), std::string("n 1"), deep}) {
        unsigned long form = 0;
        EXPECT_FALSE(plural_form_of(rule, 3, form)) << rule;
    }
}

TEST(PluralRule, TheHeaderNamesItsRule)
{
    EXPECT_EQ(plural_rule_of_header("Language: pl\nPlural-Forms: nplurals=3; plural=" + std::string(POLISH_HEADER_RULE) +
                                    ";\nX: y\n"),
              POLISH_HEADER_RULE);
    EXPECT_EQ(plural_rule_of_header("Language: xx\n"), "");
    EXPECT_EQ(plural_rule_of_header("Plural-Forms: nplurals=1;\nplural=n\n"), "") << "a rule on another line";
}

// The Polish of the source counts by the rule of the Polish catalog, and a
// catalog without a rule counts as English does.
TEST(PluralRule, TheSourceCountsAsThePolishCatalogDoes)
{
    MoCatalog polish;
    ASSERT_TRUE(read_mo_catalog(
        file_contents(std::string(GLIDORA_CATALOG_DIR) + "/" + SOURCE_LANGUAGE + "/LC_MESSAGES/glidora.mo"), polish));
    for (unsigned long n = 0; n <= 1000; ++n) {
        unsigned long ours = 0, catalogs = 0;
        ASSERT_TRUE(plural_form_of(SOURCE_PLURAL_RULE, n, ours));
        ASSERT_TRUE(plural_form_of(polish.plural_rule, n, catalogs));
        ASSERT_EQ(ours, catalogs) << n;
    }
    MoCatalog bare;
    read_mo_catalog(std::string("\xde\x12\x04\x95", 4) + std::string(24, '\0'), bare);
    EXPECT_EQ(bare.plural_rule, "n != 1");
}

TEST(PluralForms, ACountTakesTheFormOfTheLanguageSpoken)
{
    constexpr CountedText LEVELS = counted("jest %d\npoziom.", "są %d\npoziomy.", "jest %d\npoziomów.");
    struct Case {
        std::string language;
        std::vector<std::pair<unsigned long, const char*>> forms;
    };
    const std::vector<Case> cases = {
        {UNTRANSLATED,
         {{1, "jest %d\npoziom."}, {2, "są %d\npoziomy."}, {4, "są %d\npoziomy."}, {5, "jest %d\npoziomów."},
          {12, "jest %d\npoziomów."}, {22, "są %d\npoziomy."}, {552, "są %d\npoziomy."}}},
        {SOURCE_LANGUAGE, {{1, "jest %d\npoziom."}, {3, "są %d\npoziomy."}, {20, "jest %d\npoziomów."}}},
        {FALLBACK_LANGUAGE, {{1, "is %d\nlevel."}, {2, "are %d\nlevels."}, {5, "are %d\nlevels."}}},
    };
    for (const Case& c : cases) {
        const SpokenLanguage spoken(c.language);
        for (const auto& [n, form] : c.forms)
            EXPECT_STREQ(translate_count(LEVELS, n), form) << c.language << " " << n;
    }
}

}  // namespace
