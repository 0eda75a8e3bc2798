#pragma once

#include <string>

#include "world/wording.hpp"

// Every text the player reads goes through the catalogs of po/ (GNU
// gettext, domain "glidora"). The window's texts are written in Polish, the
// console's messages in English; a catalog gives them in another language.
// A new text is marked with translatable (world/wording.hpp) or translate;
// scripts/update-po takes it into the template and the catalogs.

// The text in the language in use (the text itself where the catalog has
// none). Texts with a number or a word in them are formats whose
// translation keeps the same directives; msgfmt --check holds to that.
const char* translate(const char* text);

// A text with a count in it, in the three forms Polish gives a count: 1
// poziom, 2 to 4 poziomy (and 22 to 24, 32 to 34, ...), 5 and more
// poziomów. The catalogs know it by its first and last forms, as a plural
// of gettext's, and give each language its own forms.
struct CountedText {
    const char* one;
    const char* few;
    const char* many;
};

// Marks a counted text for the template, as translatable marks a text.
constexpr CountedText counted(const char* one, const char* few, const char* many) { return {one, few, many}; }

// The form a count takes in the language in use: in Polish and as written,
// the source's own, by Polish's rule.
const char* translate_count(const CountedText& text, unsigned long n);

// The translation of a format with one %s, filled in with `words`.
std::string translate_filled(const char* format, const std::string& words);

// Chooses the language from the environment (host/language_choice) among
// the catalogs of `catalog_dir` and speaks it from then on.
void start_translation(const std::string& catalog_dir);
// Speaks the language a player chose (a LanguageChoice of world/settings):
// the desktop's, as start_translation found it, Polish or English.
void speak_language(int choice);

// Speaks a language: UNTRANSLATED, Polish, or one with a catalog, whose
// untranslated texts then read in English. Only the messages' locale
// category is set: numbers and files are read as before.
void use_language(const std::string& language, const std::string& catalog_dir);

// UNTRANSLATED until a language is chosen.
const std::string& language_in_use();

// Whether `catalog_dir` holds the game's catalog of a language.
bool has_catalog(const std::string& catalog_dir, const std::string& language);
