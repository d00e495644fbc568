/*
 * A converter is made for one pair of charsets and moves its output through a scratch buffer the
 * caller supplies, so text of any length must pass through a small one. The CFString functions
 * convert whole strings between UTF-8 and UTF-16. They treat errors differently: malformed UTF-8
 * is refused, while an unpaired surrogate in UTF-16 becomes a replacement character.
 */
#include "toolbox/sys/TextConverter.h"
#include "toolbox/sys/CFString.h"

#include <gtest/gtest.h>

using toolbox::TextCharset;
using toolbox::TextConverter;

TEST(TextConverter, PassesLongTextThroughASmallScratchArea) {
    // One run is 7 bytes in Mac Roman and 10 in UTF-8: 8E becomes two bytes and F0 becomes three,
    // for U+F8FF. So 3500 bytes grow to 5000.
    std::string macRoman;
    for (int i = 0; i < 500; ++i)
        macRoman += "caf\x8E \xF0 ";
    TextConverter toUTF8(TextCharset::MacRoman, TextCharset::UTF8);
    TextConverter back(TextCharset::UTF8, TextCharset::MacRoman);
    // Characters of two and three bytes will also meet the buffer's end at varying places and must
    // not be split wrongly.
    char scratch[7]; // smaller than a run, so the output moves out many times
    std::string utf8, again;
    ASSERT_TRUE(toUTF8.Convert(macRoman, scratch, sizeof scratch, utf8));
    EXPECT_EQ(utf8.substr(0, 10), "caf\xC3\xA9 \xEF\xA3\xBF ");
    ASSERT_TRUE(back.Convert(utf8, scratch, sizeof scratch, again));
    EXPECT_EQ(again, macRoman);
}

TEST(TextConverter, ReportsMalformedInput) {
    TextConverter fromUTF16(TextCharset::UTF16BE, TextCharset::UTF8);
    char scratch[64];
    std::string out;
    // An unpaired high surrogate before "a".
    EXPECT_FALSE(fromUTF16.Convert(std::string("\0x\xD8\x00\0a", 6), scratch, sizeof scratch, out));
    // What was converted before the error stays in the output; the "a" after it is not reached.
    EXPECT_EQ(out, "x");
}

TEST(CFString, RejectsMalformedUTF8) {
    // In order: a slash in an overlong form, an encoded surrogate, a value above U+10FFFF, a
    // character cut short, and a continuation byte on its own.
    const char* cases[] = {"\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82", "\x80"};
    for (const char* c : cases) {
        std::u16string units;
        EXPECT_FALSE(toolbox::UTF8ToUTF16(c, units)) << c;
    }
    std::u16string units;
    ASSERT_TRUE(toolbox::UTF8ToUTF16("\xF4\x8F\xBF\xBF"
                                     "a\xC3\xA9",
                                     units));
    // U+10FFFF, the highest code point, needs the surrogate pair DBFF DFFF; the é is a single
    // unit, E9.
    EXPECT_EQ(units, (std::u16string{0xDBFF, 0xDFFF, 'a', 0xE9}));
    EXPECT_EQ(toolbox::UTF16ToUTF8(units), "\xF4\x8F\xBF\xBF"
                                           "a\xC3\xA9");
    // EF BF BD is U+FFFD, put in place of the lone surrogate.
    EXPECT_EQ(toolbox::UTF16ToUTF8(std::u16string{'a', 0xD800}), "a\xEF\xBF\xBD");
}
