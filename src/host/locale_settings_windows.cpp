#include "host/locale_settings.hpp"

#include <windows.h>

#include <string>
#include <vector>

// Windows names languages as BCP 47 does (pl-PL, en-US), gettext's
// catalogs as locales do (pl_PL): the hyphens become underscores and the
// list is joined as LANGUAGE joins it.
static std::string as_locale_names(const wchar_t* names)
{
    std::string list;
    for (const wchar_t* name = names; *name; name += wcslen(name) + 1) {
        if (!list.empty())
            list += ':';
        for (const wchar_t* c = name; *c; ++c)
            list += *c == L'-' ? '_' : static_cast<char>(*c);
    }
    return list;
}

static std::string display_languages()
{
    ULONG count = 0;
    ULONG length = 0;
    if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &length) && length > 0) {
        std::vector<wchar_t> names(length);
        if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &length))
            return as_locale_names(names.data());
    }
    // The one language of older systems, and a double zero after it.
    wchar_t name[LOCALE_NAME_MAX_LENGTH + 1] = {};
    if (LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0))
        return as_locale_names(name);
    return "";
}

// Windows has no C locale: every user has a display language, and the game
// speaks Polish for Polish, the language of a catalog for its own, and
// English for any other.
LocaleSettings player_locale_settings()
{
    static std::string languages;
    static std::string first;
    languages = display_languages();
    first = languages.substr(0, languages.find(':'));
    return {languages.c_str(), nullptr, nullptr, first.empty() ? "en" : first.c_str()};
}
