/*
 * Checks a converter between Unicode, as UTF-8 or 16-bit units, and an 8-bit encoding, both fixed
 * when it is made. ToUnicode first looks at whether its input is itself UTF-16 and then ignores
 * the 8-bit encoding; FromUnicode replaces what the encoding lacks by something near or by a
 * question mark. Both work with a scratch buffer shared between converters, so sizes and first use
 * are tested as well.
 */
#include "foundation/Unicoder.h"

#include "toolbox/sys/CFString.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Takes numbers because the texts contain NULs, at which a string made from a plain literal would
// end.
std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values)
        s.push_back(char(v));
    return s;
}

} // namespace

// The joined text has a single NUL, below the four that would make it read as UTF-16.
TEST(Unicoder, RoundTripsEveryMacRomanByte) {
    Unicoder coder(kUnicodeUTF8Format, kTextEncodingMacRoman);
    std::string all;
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, char(b));
        const std::string utf8 = coder.ToUnicode(one);
        EXPECT_FALSE(utf8.empty()) << b;
        EXPECT_EQ(coder.FromUnicode(utf8), one) << b;
        all += one;
    }
    EXPECT_EQ(coder.FromUnicode(coder.ToUnicode(all)), all);
}

TEST(Unicoder, MapsMacRomanCharacters) {
    Unicoder coder(kUnicodeUTF8Format, kTextEncodingMacRoman);
    struct Case {
        std::string macRoman, utf8;
    } cases[] = {
        {"caf\x8E", "caf\xC3\xA9"},
        {"\xDB", "\xE2\x82\xAC"}, // euro sign
        {"\xF0", "\xEF\xA3\xBF"}, // U+F8FF
        {"\xC9\xD2\xD3", "\xE2\x80\xA6\xE2\x80\x9C\xE2\x80\x9D"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(coder.ToUnicode(c.macRoman), c.utf8);
        EXPECT_EQ(coder.FromUnicode(c.utf8), c.macRoman);
    }
    // iconv's own private character for 0xF0 is read as 0xF0 too.
    EXPECT_EQ(coder.FromUnicode("a\xEE\x80\x9E"
                                "b\xEF\xA3\xBF"),
              "a\xF0"
              "b\xF0");
}

// Tested one way only, since the replacement does not lead back: "ffi" stays three letters. A
// character outside the basic plane gives one question mark, not one for each of its two units.
TEST(Unicoder, TransliteratesWhatMacRomanLacks) {
    Unicoder coder(kUnicodeUTF8Format, kTextEncodingMacRoman);
    struct Case {
        std::string utf8, macRoman;
    } cases[] = {
        {"\xEF\xAC\x83", "ffi"}, // ligature U+FB03
        {"\xC2\xBD", " 1/2 "},   // one half
        {"\xE2\x86\x92", "->"},  // rightwards arrow
        {"\xE2\x84\x96", "No"},  // numero sign
        {"a\xE4\xB8\xAD"
         "b",
         "a?b"},                       // no nearer character
        {"x\xF0\x9F\x98\x80y", "x?y"}, // outside the basic plane
    };
    for (const auto& c : cases)
        EXPECT_EQ(coder.FromUnicode(c.utf8), c.macRoman) << c.utf8;
}

TEST(Unicoder, ReadsUTF16ByItsByteOrderMark) {
    Unicoder coder(kUnicodeUTF8Format, kTextEncodingMacRoman);
    // "Grüße €" and U+1F600, which a detour through an 8-bit set would lose.
    const std::string expected = "Gr\xC3\xBC\xC3\x9F"
                                 "e \xE2\x82\xAC\xF0\x9F\x98\x80";
    const std::string be = Bytes(
        {0, 'G', 0, 'r', 0, 0xFC, 0, 0xDF, 0, 'e', 0, ' ', 0x20, 0xAC, 0xD8, 0x3D, 0xDE, 0x00});
    // Swaps the bytes of each unit. The braces make a string of these two characters; with
    // parentheses the first would be taken as a count.
    std::string le;
    for (std::size_t i = 0; i < be.size(); i += 2)
        le += std::string{be[i + 1], be[i]};
    // There is no mark yet, but seven of the bytes are NUL, enough to be taken for UTF-16, which
    // is then read as big-endian. With a mark, the mark sets the byte order and is left out of the
    // result.
    EXPECT_TRUE(coder.SeemsToBeUTF16(be));
    EXPECT_EQ(coder.ToUnicode(be), expected);
    EXPECT_EQ(coder.ToUnicode(Bytes({0xFE, 0xFF}) + be), expected);
    EXPECT_EQ(coder.ToUnicode(Bytes({0xFF, 0xFE}) + le), expected);
    // The same holds whatever the converter's own encoding.
    Unicoder latin1(kUnicodeUTF8Format, kTextEncodingISOLatin1);
    EXPECT_EQ(latin1.ToUnicode(be), expected);
}

TEST(Unicoder, TakesFourNulsForUTF16) {
    Unicoder coder(kUnicodeUTF8Format, kTextEncodingMacRoman);
    // First in its process, when no scratch buffer exists yet.
    EXPECT_EQ(coder.FromUnicode(""), "");
    // The explicit length keeps the NULs in the string. Three of them are too few and four are
    // enough, even with nothing else in the text.
    EXPECT_FALSE(coder.SeemsToBeUTF16(std::string("a\0b\0c\0", 6)));
    EXPECT_TRUE(coder.SeemsToBeUTF16(std::string("\0\0\0\0", 4)));
    // Three NULs are Mac Roman still.
    EXPECT_EQ(coder.ToUnicode(std::string("a\0b\0c\0", 6)), std::string("a\0b\0c\0", 6));
    EXPECT_EQ(coder.ToUnicode(""), "");
}

TEST(Unicoder, ConvertsOtherFormsAndEncodings) {
    Unicoder latin1(kUnicodeUTF8Format, kTextEncodingISOLatin1);
    EXPECT_EQ(latin1.ToUnicode("\xE9"), "\xC3\xA9");
    EXPECT_EQ(latin1.FromUnicode("\xC3\xA9\xE2\x80\x9C"), "\xE9\""); // curly quote: nearest

    Unicoder utf16(kUnicode16BitFormat, kTextEncodingMacRoman);
    // The 16-bit form is written big-endian and without a mark: 0x8E gives 00 E9.
    EXPECT_EQ(utf16.ToUnicode("\x8E\xF0"), Bytes({0x00, 0xE9, 0xF8, 0xFF}));
    EXPECT_EQ(utf16.FromUnicode(Bytes({0x00, 0xE9, 0xF8, 0xFF, 0x00, 'a'})), "\x8E\xF0"
                                                                             "a");
    // Bytes F8 FF straddling two units are not U+F8FF.
    EXPECT_EQ(utf16.FromUnicode(Bytes({0x00, 0xF8, 0xFF, 0x00})), "\xBF?");

    // An encoding it does not know gives empty text in both directions, not an error.
    Unicoder unknown(kUnicodeUTF8Format, 12345);
    EXPECT_EQ(unknown.ToUnicode("abc"), "");
    EXPECT_EQ(unknown.FromUnicode("abc"), "");
}

// 0xC3 must be followed by a continuation byte and "(" is none, so the conversion ends there.
// After the cleanup FromUnicode gives nothing until it is set up again.
TEST(Unicoder, StopsAtMalformedInputKeepingWhatCameBefore) {
    Unicoder coder(kUnicodeUTF8Format, kTextEncodingMacRoman);
    EXPECT_EQ(coder.FromUnicode("ab\xC3(cd"), "ab");
    coder.CleanupFromUnicode();
    EXPECT_EQ(coder.FromUnicode("abc"), "");
    coder.InitFromUnicode();
    EXPECT_EQ(coder.FromUnicode("abc"), "abc");
}

TEST(Unicoder, GrowsTheSharedBufferOnly) {
    Unicoder coder(kUnicodeUTF8Format, kTextEncodingMacRoman);
    // Asking for more than the current size forces growth whatever ran before. The new size adds a
    // quarter and 512: a request for 8000 gives 8000 + 2000 + 512 = 10512.
    const unsigned long n = Unicoder::BufferSize() + 1000;
    char* grown = coder.Buffer(n);
    EXPECT_EQ(Unicoder::BufferSize(), n + n / 4 + 512);
    Unicoder other(kUnicodeUTF8Format, kTextEncodingISOLatin1);
    EXPECT_EQ(other.Buffer(n / 2), grown); // shared, and never shrunk
    EXPECT_EQ(Unicoder::BufferSize(), n + n / 4 + 512);
}

TEST(Unicoder, ConvertsFileNameRecords) {
    Unicoder coder(kUnicodeUTF8Format, kTextEncodingMacRoman);
    HFSUniStr255 name;
    const char16_t text[] = u"R\u00E9sum\u00E9 \uF8FF";
    // The record counts UTF-16 units and has no end mark: seven for the word and the space, one
    // for U+F8FF.
    name.length = 8;
    std::copy(text, text + 8, name.unicode);
    EXPECT_EQ(coder.FromUnicode(name), "R\x8Esum\x8E \xF0");
    HFSUniStr255 empty;
    EXPECT_EQ(coder.FromUnicode(empty), "");
}

TEST(Unicoder, EmptyTextAsTheFirstConversionConvertsToEmpty) {
    // Run alone, this is the process's first conversion: no shared buffer exists yet.
    Unicoder coder(kUnicodeUTF8Format, kTextEncodingMacRoman);
    EXPECT_EQ(coder.FromUnicode(""), "");
    EXPECT_EQ(coder.ToUnicode(""), "");
}
