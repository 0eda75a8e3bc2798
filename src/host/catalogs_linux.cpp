#include "host/catalogs.hpp"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

const char* catalog_text(const char* text) { return dgettext(TEXT_DOMAIN, text); }

const char* catalog_count_text(const char* one, const char* many, unsigned long n)
{
    return dngettext(TEXT_DOMAIN, one, many, n);
}

// gettext reads LANGUAGE only outside the C locale; the list is handed to
// it there, and C.UTF-8 stands in for a locale the machine lacks (a German
// desktop whose de_DE was never generated still gets English). Setting the
// locale again also makes gettext forget what it looked up before, so a
// language can follow another.
void open_catalogs(const std::string& languages, const std::string& catalog_dir)
{
    if (!catalog_dir.empty())
        bindtextdomain(TEXT_DOMAIN, catalog_dir.c_str());
    // Allegro draws UTF-8 whatever the locale's own character set.
    bind_textdomain_codeset(TEXT_DOMAIN, "UTF-8");
    if (languages.empty()) {
        std::setlocale(LC_MESSAGES, "C");
        return;
    }
    setenv("LANGUAGE", languages.c_str(), 1);
    const char* locale = std::setlocale(LC_MESSAGES, "");
    if (!locale || std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0)
        std::setlocale(LC_MESSAGES, "C.UTF-8");
}
