#include "model/TextPosition.h"

#include <gtest/gtest.h>

// "a", e acute (2 bytes), the object replacement character (3), a clef (4 bytes, 2 units), "z".
static const std::string kText = "a\xC3\xA9\xEF\xBF\xBC\xF0\x9D\x84\x9Ez";

TEST(TextPosition, CountsUtf16Units) {
    EXPECT_EQ(TextPosition::Count(kText), 6);
    EXPECT_EQ(TextPosition::Count(""), 0);
}

TEST(TextPosition, ConvertsBetweenPositionsAndBytes) {
    struct Case {
        long position;
        std::size_t byte;
    } cases[] = {{0, 0}, {1, 1}, {2, 3}, {3, 6}, {5, 10}, {6, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(TextPosition::ToByte(kText, c.position), c.byte);
        EXPECT_EQ(TextPosition::FromByte(kText, c.byte), c.position);
    }
    // Inside a character: its start.
    EXPECT_EQ(TextPosition::ToByte(kText, 4), 6u);
    EXPECT_EQ(TextPosition::FromByte(kText, 2), 1);
    EXPECT_EQ(TextPosition::FromByte(kText, 8), 3);
    // Outside the text.
    EXPECT_EQ(TextPosition::ToByte(kText, -3), 0u);
    EXPECT_EQ(TextPosition::ToByte(kText, 99), kText.size());
    EXPECT_EQ(TextPosition::FromByte(kText, 99), 6);
}

TEST(TextPosition, MalformedBytesAreOnePositionEach) {
    struct Case {
        std::string text;
        long count;
    } cases[] = {
        {"\xC3", 1},             // cut short
        {"\xC3z", 2},            // no continuation
        {"\xC0\xAF", 2},         // overlong
        {"\xED\xA0\x80", 3},     // a surrogate
        {"\xF0\x9D\x84", 3},     // cut four-byte sequence
        {"\xFF\xFE", 2},         // never in UTF-8
        {"\x80\x80", 2},         // stray continuations
        {"\xF4\x90\x80\x80", 4}, // past the last code point
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(TextPosition::Count(c.text), c.count);
        EXPECT_EQ(TextPosition::ToByte(c.text, c.count), c.text.size());
    }
}
