#pragma once

// The words of a text the player reads. A text is marked where it is
// written and put into the player's language where it is used. The files
// of world/ mark their texts too, but the language is the machine's
// business: whoever reads a file for the player hands the reader the way
// to word them (host/translation's translate), and the level tool, which
// speaks English, leaves them as written.

#include <cstdio>
#include <string>

// Marks a text for the template; translate it where it is used. It leaves
// the text as written, so it also words a text untranslated.
constexpr const char* translatable(const char* text) { return text; }

using Wording = const char* (*)(const char* text);

// A format put in words, its numbers and words filled in.
template <typename... Values>
std::string worded(Wording words, const char* format, Values... values)
{
    const char* said = words(format);
    // A text without values is no format: its words are all there is.
    if constexpr (sizeof...(Values) == 0) {
        return said;
    } else {
        const int length = std::snprintf(nullptr, 0, said, values...);
        if (length < 0)
            return said;
        std::string text(static_cast<std::size_t>(length) + 1, '\0');
        std::snprintf(text.data(), text.size(), said, values...);
        text.pop_back();
        return text;
    }
}
