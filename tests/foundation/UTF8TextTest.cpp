#include "foundation/UTF8Text.h"

#include <gtest/gtest.h>

TEST(UTF8Text, CountsAndCutsByCharacters) {
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z"; // a, e acute, euro, emoji, z
    EXPECT_EQ(UTF8Text::Length(text), 5u);
    EXPECT_EQ(UTF8Text::Prefix(text, 2), "a\xC3\xA9");
    EXPECT_EQ(UTF8Text::Prefix(text, 4), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(UTF8Text::Prefix(text, 9), text);
    EXPECT_EQ(UTF8Text::Prefix(text, 0), "");
    // A broken sequence is cut byte by byte.
    EXPECT_EQ(UTF8Text::Length("\xC3z\xE2\x82"), 4u);
    EXPECT_EQ(UTF8Text::Prefix("\xC3z", 1), "\xC3");
}

TEST(UTF8Text, TellsValidTextWhereverTheFirstFaultStands) {
    // Plain runs are passed in blocks: a fault or a sequence is found at every offset, and a
    // sequence cut by the end or by a block's edge is read as it stands.
    for (std::size_t at = 0; at < 20; ++at) {
        SCOPED_TRACE(at);
        const std::string before(at, 'a');
        const std::string after(at % 9, 'z');
        EXPECT_TRUE(UTF8Text::IsValid(before + "\xC3\xA9" + after));
        EXPECT_TRUE(UTF8Text::IsValid(before + "\xF0\x9F\x98\x80" + after));
        EXPECT_FALSE(UTF8Text::IsValid(before + "\xC3" + after));
        EXPECT_FALSE(UTF8Text::IsValid(before + "\xE9" + after));         // Latin-1
        EXPECT_FALSE(UTF8Text::IsValid(before + "\xED\xA0\x80" + after)); // a surrogate
        EXPECT_FALSE(UTF8Text::IsValid(before + "\xE2\x82"));
        EXPECT_TRUE(UTF8Text::IsValid(before + std::string(1, '\0') + after));
    }
    EXPECT_TRUE(UTF8Text::IsValid(""));
}
