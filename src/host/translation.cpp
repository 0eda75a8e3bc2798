#include "host/translation.hpp"

#include <cstdio>

#include "host/catalogs.hpp"
#include "host/language_choice.hpp"
#include "host/locale_settings.hpp"
#include "host/plural_rule.hpp"
#include "world/regular_file.hpp"
#include "world/settings.hpp"

static std::string language = UNTRANSLATED;
// What the environment asked for at the start, before the game spoke any
// language of its own choosing (which it hands to gettext in LANGUAGE).
static std::string desktop_language = UNTRANSLATED;
static std::string catalogs;

// The empty text is gettext's key to the catalog's header: it stays empty.
const char* translate(const char* text) { return *text ? catalog_text(text) : text; }

const char* translate_count(const CountedText& text, unsigned long n)
{
    if (language != UNTRANSLATED && language != SOURCE_LANGUAGE)
        return catalog_count_text(text.one, text.many, n);
    unsigned long form = 0;
    plural_form_of(SOURCE_PLURAL_RULE, n, form);
    const char* const forms[] = {text.one, text.few, text.many};
    return forms[form < 2 ? form : 2];
}

std::string translate_filled(const char* format, const std::string& words)
{
    const char* translated = translate(format);
    const int length = std::snprintf(nullptr, 0, translated, words.c_str());
    if (length < 0)
        return words;
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), translated, words.c_str());
    text.pop_back();
    return text;
}

bool has_catalog(const std::string& catalog_dir, const std::string& name)
{
    return is_regular_file((catalog_dir + "/" + name + "/LC_MESSAGES/" + TEXT_DOMAIN + ".mo").c_str());
}

void start_translation(const std::string& catalog_dir)
{
    catalogs = catalog_dir;
    desktop_language = choose_language(player_locale_settings(),
                                       [&](const std::string& name) { return has_catalog(catalog_dir, name); });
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

// A catalog that leaves a text untranslated gives it in English, not in the
// Polish of the source; Polish itself leaves the window's texts as written.
void use_language(const std::string& wanted, const std::string& catalog_dir)
{
    language = wanted;
    if (language == UNTRANSLATED)
        open_catalogs("", catalog_dir);
    else if (language == SOURCE_LANGUAGE || language == FALLBACK_LANGUAGE)
        open_catalogs(language, catalog_dir);
    else
        open_catalogs(language + ":" + FALLBACK_LANGUAGE, catalog_dir);
}

const std::string& language_in_use() { return language; }
