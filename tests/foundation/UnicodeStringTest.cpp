/*
 * Checks a string that can be made from UTF-8 or Mac Roman, picked by a flag (true for UTF-8), and
 * that gives either form on request. Lengths, indexes and substrings count UTF-16 units, whichever
 * form the text came in. Edits work in place, and the other form and the counts must follow them.
 */
#include "foundation/UnicodeString.h"

#include <gtest/gtest.h>

TEST(UnicodeString, MakesEachFormFromTheOther) {
    UnicodeString fromMacRoman("caf\x8E", false);
    EXPECT_EQ(fromMacRoman.UTF8(), "caf\xC3\xA9");
    EXPECT_EQ(fromMacRoman.MacRoman(), "caf\x8E");
    UnicodeString fromUTF8("na\xC3\xAF"
                           "ve",
                           true);
    EXPECT_EQ(fromUTF8.MacRoman(), "na\x95ve");
    EXPECT_EQ(fromUTF8.UTF8(), "na\xC3\xAF"
                               "ve");

    UnicodeString copy(fromMacRoman);
    EXPECT_EQ(copy.UTF8(), "caf\xC3\xA9");
    copy = fromUTF8;
    EXPECT_EQ(copy.MacRoman(), "na\x95ve");
    EXPECT_EQ(copy.size(), 5);
}

// U+1F600 lies beyond 16 bits and takes two units: 0x1F600 - 0x10000 = 0xF600, split into 0xD800 +
// 0x3D and 0xDC00 + 0x200. The size is thus 1 + 2 + 1 = 4, and an index outside 0 to 3 reads as 0.
TEST(UnicodeString, CountsUTF16Units) {
    UnicodeString s("a\xF0\x9F\x98\x80"
                    "b",
                    true);
    EXPECT_EQ(s.size(), 4);
    EXPECT_EQ(s.length(), 4);
    EXPECT_EQ(s.at(1), 0xD83D);
    EXPECT_EQ(s.at(2), 0xDE00);
    EXPECT_EQ(s.at(4), 0);
    EXPECT_EQ(s.at(-1), 0);
    EXPECT_EQ(UnicodeString("\xF0\x9F\x98\x80", true).size(), 2);
}

TEST(UnicodeString, EmptyReadsTheValidForm) {
    EXPECT_TRUE(UnicodeString("", true).empty());
    EXPECT_TRUE(UnicodeString("", false).empty());
    EXPECT_FALSE(UnicodeString("\x8E", false).empty());
    UnicodeString s("text", true);
    s.clear();
    EXPECT_TRUE(s.empty());
    EXPECT_EQ(s.UTF8(), "");
    EXPECT_EQ(s.MacRoman(), "");
    EXPECT_EQ(s.size(), 0);
}

// A start below zero is taken as 0 with the count unchanged, and a count past the end is cut. The
// iterator pair is half open: units 6 and 7, not 8.
TEST(UnicodeString, TakesSubstringsInUnits) {
    UnicodeString s("h\xC3\xA9llo w\xC3\xB6rld", true);
    EXPECT_EQ(s.substr(1, 4).UTF8(), "\xC3\xA9llo");
    EXPECT_EQ(s.substr(6, 100).UTF8(), "w\xC3\xB6rld");
    EXPECT_EQ(s.substr(50, 3).UTF8(), "");
    EXPECT_EQ(s.substr(-2, 2).UTF8(), "h\xC3\xA9");
    UnicodeString::iterator first{6, &s}, last{8, &s};
    UnicodeString range(first, last);
    EXPECT_EQ(range.MacRoman(), "w\x9A");
}

// Tab, line feed, carriage return and 0x7F stay; the other control characters here go.
TEST(UnicodeString, RemovesControlCharacters) {
    UnicodeString s("a\x07\x07"
                    "b\tc\nd\re\x1F\x7F",
                    true);
    EXPECT_EQ(s.RemoveControlCharacters().UTF8(), "ab\tc\nd\re\x7F");
    EXPECT_EQ(s.UTF8(), "ab\tc\nd\re\x7F");
    EXPECT_EQ(s.size(), 9);

    UnicodeString macRoman("\x8E\x01", false);
    macRoman.RemoveControlCharacters();
    EXPECT_EQ(macRoman.MacRoman(), "\x8E");
}

TEST(UnicodeString, EscapesSlashes) {
    UnicodeString s("a/b/c", true);
    EXPECT_EQ(s.EscapeSlashes().UTF8(), "a\\/b\\/c");
    EXPECT_EQ(s.MacRoman(), "a\\/b\\/c");
    EXPECT_EQ(s.size(), 7);
    UnicodeString none("abc", true);
    EXPECT_EQ(none.EscapeSlashes().UTF8(), "abc");
}

// 0xFF occurs nowhere in valid UTF-8. The 0x07 after it shows that the removal did not run.
TEST(UnicodeString, LeavesMalformedUTF8AsItIs) {
    // No system string can be made: counts are 0 and the edits change nothing.
    UnicodeString s("ab\xFF\x07", true);
    EXPECT_EQ(s.CFString(), nullptr);
    EXPECT_EQ(s.size(), 0);
    s.RemoveControlCharacters();
    s.EscapeSlashes();
    EXPECT_EQ(s.UTF8(), "ab\xFF\x07");
}

// CFString lends the string's own object, the same one on each call, so it is not released here.
// CreateCFString hands over a new one, and the constructor taking it keeps that very object
// instead of copying it, so the test must not release it either.
TEST(UnicodeString, OwnsItsSystemString) {
    UnicodeString s("x\xC3\xA9", true);
    CFStringRef cached = s.CFString();
    EXPECT_EQ(s.CFString(), cached);
    CFStringRef created = s.CreateCFString();
    EXPECT_NE(created, cached);
    UnicodeString adopted(created); // takes it over
    EXPECT_EQ(adopted.MacRoman(), "x\x8E");
    EXPECT_EQ(adopted.CFString(), created);
}
