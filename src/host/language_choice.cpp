/*
 * Settles on one language from the locale variables and the caller's test for catalogs. The
 * variables first give a locale; outside C and POSIX, a list of wanted entries is walked in order,
 * each spread into catalog names from the most particular to the plainest. The first name with a
 * catalog is returned, and nothing is kept between calls.
 */
#include "host/language_choice.hpp"

#include <algorithm>
#include <vector>

static bool is_set(const char* value) { return value && *value; }

static bool is_c_locale(const std::string& name)
{
    return name == "C" || name == "POSIX" || name.compare(0, 2, "C.") == 0;
}

// A locale name is language[_territory][.codeset][@modifier]; catalogs are
// named without the codeset, the most particular first.
static std::vector<std::string> catalog_names(const std::string& locale_name)
{
    const std::size_t at = locale_name.find('@');
    const std::string modifier = at == std::string::npos ? "" : locale_name.substr(at);
    // npos is the largest size, so min cuts at whichever mark comes first: ca_ES.UTF-8@valencia
    // gives ca_ES, and the names tried are ca_ES@valencia, ca@valencia, ca_ES and ca.
    const std::string base = locale_name.substr(0, std::min(locale_name.find('.'), at));
    const std::string language = base.substr(0, base.find('_'));
    std::vector<std::string> names;
    for (const std::string& name : {base + modifier, language + modifier, base, language})
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    return names;
}

static std::string language_of(const std::string& locale_name)
{
    return locale_name.substr(0, locale_name.find_first_of("_.@"));
}

std::string choose_language(const LocaleSettings& settings,
                            const std::function<bool(const std::string& language)>& has_catalog)
{
    std::string locale = "C";
    for (const char* value : {settings.lc_all, settings.lc_messages, settings.lang})
        if (is_set(value)) {
            locale = value;
            break;
        }
    // gettext ignores LANGUAGE in the C locale itself, though not in C.UTF-8.
    if (locale == "C" || locale == "POSIX")
        return UNTRANSLATED;
    const std::string wanted = is_set(settings.language) ? settings.language : locale;
    std::size_t start = 0;
    // The last entry ends at size(), which puts start one past it and ends the loop; "de::pl"
    // yields de, an empty entry that is skipped, then pl.
    while (start <= wanted.size()) {
        const std::size_t end = std::min(wanted.find(':', start), wanted.size());
        const std::string entry = wanted.substr(start, end - start);
        start = end + 1;
        if (entry.empty())
            continue;
        // C in the list stops the search at the texts as written.
        if (is_c_locale(entry))
            return UNTRANSLATED;
        for (const std::string& name : catalog_names(entry))
            if (has_catalog(name))
                return name;
        // Tested after the catalogs, so pl_PL without one stops here instead of falling through to
        // a later en.
        if (language_of(entry) == SOURCE_LANGUAGE)
            return SOURCE_LANGUAGE;
    }
    return has_catalog(FALLBACK_LANGUAGE) ? FALLBACK_LANGUAGE : SOURCE_LANGUAGE;
}
