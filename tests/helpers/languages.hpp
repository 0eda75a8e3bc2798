#pragma once

// The game speaking another language for the length of a scope, from the
// catalogs the build made; the texts as written come back after.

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

}  // namespace snake
