#include "host/catalogs.hpp"

#include <algorithm>
#include <vector>

#include "host/mo_catalog.hpp"
#include "world/regular_file.hpp"

// Far beyond any catalog of the game.
constexpr std::size_t CATALOG_MAX_BYTES = 4u << 20;

// In the order of the list: the first that has a text gives it.
static std::vector<MoCatalog> catalogs;

void open_catalogs(const std::string& languages, const std::string& catalog_dir)
{
    catalogs.clear();
    std::size_t start = 0;
    while (!languages.empty() && start <= languages.size()) {
        const std::size_t end = std::min(languages.find(':', start), languages.size());
        const std::string path =
            catalog_dir + "/" + languages.substr(start, end - start) + "/LC_MESSAGES/" + TEXT_DOMAIN + ".mo";
        start = end + 1;
        std::string bytes;
        MoCatalog catalog;
        if (read_regular_file(path.c_str(), bytes, CATALOG_MAX_BYTES) && read_mo_catalog(bytes, catalog))
            catalogs.push_back(std::move(catalog));
    }
}

// As gettext, an empty translation is none.
const char* catalog_text(const char* text)
{
    for (const MoCatalog& catalog : catalogs)
        if (const char* translation = mo_translation(catalog, text); translation && *translation)
            return translation;
    return text;
}

const char* catalog_count_text(const char* one, const char* many, unsigned long n)
{
    for (const MoCatalog& catalog : catalogs)
        if (const char* translation = mo_plural_translation(catalog, one, n); translation && *translation)
            return translation;
    return n == 1 ? one : many;
}
