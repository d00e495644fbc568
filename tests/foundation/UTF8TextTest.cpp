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
