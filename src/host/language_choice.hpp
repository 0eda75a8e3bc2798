#pragma once

#include <functional>
#include <string>

// What the environment says of the player's language, read as gettext reads
// it; a null pointer is a variable that is not set, and an empty one counts
// as not set.
struct LocaleSettings {
    const char* language;  // LANGUAGE: languages in the order they are wanted
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
};

// The texts as the source writes them: Polish in the window, English on
// the console.
inline const std::string UNTRANSLATED = "C";
// The language of the window's texts in the source.
inline const std::string SOURCE_LANGUAGE = "pl";
// Which of a count's forms Polish takes, as po/pl.po's header writes it.
constexpr const char* SOURCE_PLURAL_RULE = "n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2";
// Spoken to a player whose languages have no catalog.
inline const std::string FALLBACK_LANGUAGE = "en";

// The language to speak: UNTRANSLATED in the C or POSIX locale, else the
// first of the wanted languages that has a catalog or is Polish, else
// English. As gettext, LANGUAGE counts only outside the C locale, and a
// name is tried with its territory and modifier first (pt_BR before pt).
// Unlike gettext, a language without a catalog gets English, not the
// Polish of the source.
std::string choose_language(const LocaleSettings& settings,
                            const std::function<bool(const std::string& language)>& has_catalog);
