// The byte-order mark a Windows editor puts before a UTF-8 file: dropped at
// the start of a text and nowhere else, and only when it is whole.

#include <gtest/gtest.h>

#include <string>

#include "world/byte_order_mark.hpp"

namespace {

TEST(ByteOrderMark, OnlyAWholeMarkAtTheStartIsDropped)
{
    struct Case {
        const char* what;
        std::string text;
        std::string dropped;
    };
    const Case cases[] = {
        {"a mark, then a line", "\xEF\xBB\xBFvolume = 40\n", "volume = 40\n"},
        {"the mark alone", "\xEF\xBB\xBF", ""},
        {"nothing", "", ""},
        {"no mark", "volume = 40\n", "volume = 40\n"},
        {"two marks: the second is text", "\xEF\xBB\xBF\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},
        {"a mark cut short", "\xEF\xBB", "\xEF\xBB"},
        {"a mark on a later line", "a\n\xEF\xBB\xBF" "b", "a\n\xEF\xBB\xBF" "b"},
        {"a UTF-16 mark is no UTF-8 one", "\xFF\xFEv", "\xFF\xFEv"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        drop_byte_order_mark(text);
        EXPECT_EQ(text, c.dropped) << c.what;
    }
}

}  // namespace
