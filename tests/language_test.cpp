#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "harness/headless.hpp"
#include "helpers/languages.hpp"
#include "host/language_choice.hpp"
#include "host/translation.hpp"
#include "view/assets.hpp"

namespace {

using namespace snake;

struct ChoiceCase {
    LocaleSettings settings;
    const char* chosen;
    std::set<std::string> catalogs = {"en", "pl"};
};

// LANGUAGE, LC_ALL, LC_MESSAGES, LANG; nullptr is a variable not set.
TEST(Language, ChosenAsGettextChoosesWithEnglishForALanguageWithoutACatalog)
{
    for (const ChoiceCase& c : {
             ChoiceCase{{nullptr, nullptr, nullptr, "pl_PL.UTF-8"}, "pl"},
             ChoiceCase{{nullptr, nullptr, nullptr, "pl"}, "pl"},
             ChoiceCase{{nullptr, nullptr, nullptr, "C"}, "C"},
             ChoiceCase{{nullptr, nullptr, nullptr, "POSIX"}, "C"},
             ChoiceCase{{nullptr, nullptr, nullptr, "C.UTF-8"}, "C"},
             ChoiceCase{{nullptr, nullptr, nullptr, "en_GB.UTF-8"}, "en"},
             ChoiceCase{{nullptr, nullptr, nullptr, "de_DE.UTF-8"}, "en"},
             ChoiceCase{{nullptr, nullptr, nullptr, nullptr}, "C"},
             ChoiceCase{{nullptr, nullptr, nullptr, ""}, "C"},
             ChoiceCase{{"", "", "", "en_GB.UTF-8"}, "en"},
             // A German who reads Polish before English gets Polish.
             ChoiceCase{{"de:pl", nullptr, nullptr, "de_DE.UTF-8"}, "pl"},
             ChoiceCase{{"de:fr", nullptr, nullptr, "de_DE.UTF-8"}, "en"},
             ChoiceCase{{"en", nullptr, nullptr, "pl_PL.UTF-8"}, "en"},
             ChoiceCase{{"pl:en", nullptr, nullptr, "en_GB.UTF-8"}, "pl"},
             ChoiceCase{{"::en_GB:", nullptr, nullptr, "pl_PL.UTF-8"}, "en"},
             // gettext heeds LANGUAGE nowhere in the C locale, but in C.UTF-8.
             ChoiceCase{{"de:pl", nullptr, nullptr, "C"}, "C"},
             ChoiceCase{{"en", nullptr, nullptr, "POSIX"}, "C"},
             ChoiceCase{{"en", nullptr, nullptr, nullptr}, "C"},
             ChoiceCase{{"en", nullptr, nullptr, "C.UTF-8"}, "en"},
             // C in the list stops at the texts as written.
             ChoiceCase{{"C:en", nullptr, nullptr, "en_GB.UTF-8"}, "C"},
             // LC_ALL over LC_MESSAGES over LANG; an empty one counts for none.
             ChoiceCase{{nullptr, "pl_PL.UTF-8", "en_GB.UTF-8", "en_GB.UTF-8"}, "pl"},
             ChoiceCase{{nullptr, nullptr, "en_GB.UTF-8", "pl_PL.UTF-8"}, "en"},
             ChoiceCase{{nullptr, "", "pl_PL.UTF-8", "en_GB.UTF-8"}, "pl"},
             ChoiceCase{{nullptr, "C", "pl_PL.UTF-8", "pl_PL.UTF-8"}, "C"},
             // A catalog of a territory or a script before the language's own.
             ChoiceCase{{nullptr, nullptr, nullptr, "pt_BR.UTF-8"}, "pt_BR", {"en", "pt", "pt_BR"}},
             ChoiceCase{{nullptr, nullptr, nullptr, "pt_PT.UTF-8"}, "pt", {"en", "pt", "pt_BR"}},
             ChoiceCase{{nullptr, nullptr, nullptr, "sr_RS.UTF-8@latin"}, "sr@latin", {"en", "sr", "sr@latin"}},
             // Polish needs no catalog for the window; without the English
             // catalog nobody gets English.
             ChoiceCase{{nullptr, nullptr, nullptr, "pl_PL.UTF-8"}, "pl", {}},
             ChoiceCase{{nullptr, nullptr, nullptr, "en_GB.UTF-8"}, "pl", {}},
         }) {
        const auto shown = [](const char* value) { return value ? "\"" + std::string(value) + "\"" : "unset"; };
        SCOPED_TRACE("LANGUAGE " + shown(c.settings.language) + ", LC_ALL " + shown(c.settings.lc_all) +
                     ", LC_MESSAGES " + shown(c.settings.lc_messages) + ", LANG " + shown(c.settings.lang));
        EXPECT_EQ(choose_language(c.settings, [&](const std::string& name) { return c.catalogs.count(name) > 0; }),
                  c.chosen);
    }
}

// The process's own environment, put back when the test ends.
struct SavedEnvironment {
    struct Variable {
        const char* name;
        std::optional<std::string> value;
    };
    std::vector<Variable> saved;

    SavedEnvironment()
    {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(name);
            saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
        }
    }
    ~SavedEnvironment()
    {
        for (const Variable& variable : saved)
            if (variable.value)
                setenv(variable.name, variable.value->c_str(), 1);
            else
                unsetenv(variable.name);
        use_language(UNTRANSLATED, GLIDORA_CATALOG_DIR);
    }
};

// Through the real gettext and the build's catalogs: the window's texts,
// the console's messages and the sprite sheet follow the environment. The
// German locale is never generated for the tests, and the Polish and
// English ones need not be: a locale the machine lacks still gets its
// language.
TEST(Language, TheEnvironmentChoosesWhatTheWindowShowsAndTheConsoleSays)
{
    struct Case {
        const char* language_variable;
        const char* lang;
        const char* spoken;
        const char* caption;
        const char* console;
        const char* sheet;
    };
    const SavedEnvironment saved;
    for (const Case& c : {
             Case{nullptr, "C", "C", "Poziom %d", "the window", "media/el.png"},
             Case{nullptr, nullptr, "C", "Poziom %d", "the window", "media/el.png"},
             Case{nullptr, "pl_PL.UTF-8", "pl", "Poziom %d", "okno", "media/el.png"},
             Case{nullptr, "en_GB.UTF-8", "en", "Level %d", "the window", "media/el-en.png"},
             Case{nullptr, "de_DE.UTF-8", "en", "Level %d", "the window", "media/el-en.png"},
             Case{"en", "pl_PL.UTF-8", "en", "Level %d", "the window", "media/el-en.png"},
             Case{"de:pl", "de_DE.UTF-8", "pl", "Poziom %d", "okno", "media/el.png"},
             // Back from English to the texts as written.
             Case{"en", "C", "C", "Poziom %d", "the window", "media/el.png"},
         }) {
        SCOPED_TRACE(std::string("LANGUAGE ") + (c.language_variable ? c.language_variable : "unset") + ", LANG " +
                     (c.lang ? c.lang : "unset"));
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            unsetenv(name);
        if (c.language_variable)
            setenv("LANGUAGE", c.language_variable, 1);
        if (c.lang)
            setenv("LANG", c.lang, 1);
        start_translation(GLIDORA_CATALOG_DIR);
        EXPECT_EQ(language_in_use(), c.spoken);
        EXPECT_STREQ(translate("Poziom %d"), c.caption);
        EXPECT_STREQ(translate("the window"), c.console);
        EXPECT_EQ(picture_file(SPRITES_ASSET), c.sheet);
        EXPECT_EQ(picture_file(PICTURE_ASSETS[0]), "media/tlo2.jpg") << "a picture without words has one file";
        EXPECT_STREQ(translate(""), "") << "the empty text is not the catalog's header";
    }
}

// A translator's first German catalog, with one text of the window and one
// of the sprite sheet in German: the texts it leaves out read in English,
// never in the Polish of the source, and the sheet is German's own.
TEST(Language, TextsAPartialCatalogLeavesOutReadInEnglish)
{
    namespace fs = std::filesystem;
    const fs::path catalogs = fs::path(sandbox_dir()) / "catalogs";
    fs::create_directories(catalogs / "de" / "LC_MESSAGES");
    for (const char* language : {"en", "pl"})
        fs::create_directory_symlink(fs::path(GLIDORA_CATALOG_DIR) / language, catalogs / language);
    std::ofstream(catalogs / "de.po") << "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                                         "msgid \"Czas Gry\"\nmsgstr \"Spielzeit\"\n";
    const std::string compile = "msgfmt --check -o " + (catalogs / "de/LC_MESSAGES/glidora.mo").string() + " " +
                                (catalogs / "de.po").string();
    ASSERT_EQ(std::system(compile.c_str()), 0) << compile;

    const SavedEnvironment saved;
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        unsetenv(name);
    setenv("LANG", "de_DE.UTF-8", 1);
    start_translation(catalogs.string());
    EXPECT_EQ(language_in_use(), "de");
    EXPECT_STREQ(translate("Czas Gry"), "Spielzeit");
    EXPECT_STREQ(translate("INFORMACJE"), "HOW TO PLAY");
    EXPECT_STREQ(translate("the window"), "the window");
    EXPECT_EQ(picture_file(SPRITES_ASSET), "media/el-de.png");
    fs::remove_all(catalogs);
}

}  // namespace
