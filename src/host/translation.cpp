#include "host/translation.hpp"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

#include "host/language_choice.hpp"
#include "world/regular_file.hpp"
#include "world/settings.hpp"

constexpr const char* TEXT_DOMAIN = "glidora";

static std::string language = UNTRANSLATED;
// What the environment asked for at the start, before the game spoke any
// language of its own choosing (which it hands to gettext in LANGUAGE).
static std::string desktop_language = UNTRANSLATED;
static std::string catalogs;

// The empty text is gettext's key to the catalog's header: it stays empty.
const char* translate(const char* text) { return *text ? dgettext(TEXT_DOMAIN, text) : text; }

bool has_catalog(const std::string& catalog_dir, const std::string& name)
{
    return is_regular_file((catalog_dir + "/" + name + "/LC_MESSAGES/" + TEXT_DOMAIN + ".mo").c_str());
}

void start_translation(const std::string& catalog_dir)
{
    const LocaleSettings settings = {std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                                     std::getenv("LANG")};
    catalogs = catalog_dir;
    desktop_language =
        choose_language(settings, [&](const std::string& name) { return has_catalog(catalog_dir, name); });
    use_language(desktop_language, catalog_dir);
}

void speak_language(int choice)
{
    const std::string& chosen = choice == LANGUAGE_POLISH    ? SOURCE_LANGUAGE
                                : choice == LANGUAGE_ENGLISH ? FALLBACK_LANGUAGE
                                                             : desktop_language;
    if (chosen != language)
        use_language(chosen, catalogs);
}

// gettext reads LANGUAGE only outside the C locale; the chosen language is
// handed to it there, and C.UTF-8 stands in for a locale the machine lacks
// (a German desktop whose de_DE was never generated still gets English).
// Setting the locale again also makes gettext forget what it looked up
// before, so a language can follow another.
void use_language(const std::string& wanted, const std::string& catalog_dir)
{
    language = wanted;
    if (!catalog_dir.empty())
        bindtextdomain(TEXT_DOMAIN, catalog_dir.c_str());
    // Allegro draws UTF-8 whatever the locale's own character set.
    bind_textdomain_codeset(TEXT_DOMAIN, "UTF-8");
    if (language == UNTRANSLATED) {
        std::setlocale(LC_MESSAGES, "C");
        return;
    }
    // A catalog that leaves a text untranslated gives it in English, not in
    // the Polish of the source; Polish itself leaves the window's texts as
    // written.
    const std::string languages = language == SOURCE_LANGUAGE || language == FALLBACK_LANGUAGE
                                      ? language
                                      : language + ":" + FALLBACK_LANGUAGE;
    setenv("LANGUAGE", languages.c_str(), 1);
    const char* locale = std::setlocale(LC_MESSAGES, "");
    if (!locale || std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0)
        std::setlocale(LC_MESSAGES, "C.UTF-8");
}

const std::string& language_in_use() { return language; }
