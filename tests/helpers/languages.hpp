#pragma once

// The game speaking another language for the length of a scope, from the
// catalogs the build made; the texts as written come back after.

#include <filesystem>
#include <string>
#include <vector>

#include "host/language_choice.hpp"
#include "host/translation.hpp"

#ifndef GLIDORA_CATALOG_DIR
#error "the tests need GLIDORA_CATALOG_DIR to find the build's catalogs"
#endif

namespace snake {

struct SpokenLanguage {
    explicit SpokenLanguage(const std::string& language) { use_language(language, GLIDORA_CATALOG_DIR); }
    ~SpokenLanguage() { use_language(UNTRANSLATED, GLIDORA_CATALOG_DIR); }
    SpokenLanguage(const SpokenLanguage&) = delete;
    SpokenLanguage& operator=(const SpokenLanguage&) = delete;
};

// Every language the build made a catalog of but Polish, whose window
// texts are the source's own: English, and whatever a translator adds.
inline std::vector<std::string> translated_languages()
{
    std::vector<std::string> languages;
    for (const auto& entry : std::filesystem::directory_iterator(GLIDORA_CATALOG_DIR)) {
        const std::string language = entry.path().filename().string();
        if (language != SOURCE_LANGUAGE && has_catalog(GLIDORA_CATALOG_DIR, language))
            languages.push_back(language);
    }
    return languages;
}

}  // namespace snake
