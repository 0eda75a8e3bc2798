/*
 * Passes on getenv's own pointers uncopied, null where a variable is unset.
 */
#include "host/locale_settings.hpp"

#include <cstdlib>

LocaleSettings player_locale_settings()
{
    return {std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
}
