/*
 * Checks Base64 in both directions: exact texts for short inputs and line ends, round trips over
 * generated bytes, and decoding that passes over foreign characters. The same generated bytes also
 * compare the broken form with the unbroken one. The last test works through memory handles.
 */
#include "document/Base64.h"
#include "document/Base64Decoder.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/Memory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The step of 37 is odd, so values repeat only after 256 bytes and a run of 1000 holds every byte
// value.
std::string Bytes(std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i)
        s.push_back(char(i * 37 + 11));
    return s;
}

} // namespace

TEST(Base64, EncodesTailsAndBreaksLinesAfterEvery76Characters) {
    struct Case {
        std::string data;
        std::string text;
    };
    const Case cases[] = {
        {"", "\r"},        {"f", "Zg==\r"},        {"fo", "Zm8=\r"},
        {"foo", "Zm9v\r"}, {"foob", "Zm9vYg==\r"}, {std::string("\xFF\xFE\x00", 3), "//4A\r"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Base64::Encode(c.data), c.text) << c.data;

    // 57 bytes fill a line exactly: the line's break, then the empty tail's.
    const std::string full = Base64::Encode(Bytes(57));
    ASSERT_EQ(full.size(), 78u);
    EXPECT_EQ(full.substr(76), "\r\r");
    EXPECT_EQ(full.find('\r'), 76u);
    // One byte is left over: 76 characters, a break, two characters with two pads, a break, 82 in
    // all.
    const std::string more = Base64::Encode(Bytes(58));
    ASSERT_EQ(more.size(), 82u);
    EXPECT_EQ(more[76], '\r');
    EXPECT_EQ(more.substr(79), "==\r");
    for (std::size_t n : {0, 1, 2, 3, 57, 58, 1000})
        EXPECT_EQ(Base64::Decode(Base64::Encode(Bytes(n))), Bytes(n)) << n;

    // The unbroken form is the same characters on one line with no line end.
    for (std::size_t n : {0, 1, 57, 58, 1000}) {
        std::string broken = Base64::Encode(Bytes(n));
        std::erase(broken, '\r');
        EXPECT_EQ(Base64::EncodeUnbroken(Bytes(n)), broken) << n;
    }
}

TEST(Base64, DecodingSkipsNoiseAndReadsHighBitCharactersAsTheirLowHalf) {
    EXPECT_EQ(Base64::Decode("Zm9v"), "foo");
    // A pad in mid-text is skipped too; it does not end the data.
    EXPECT_EQ(Base64::Decode("Z m\r9\n=v=="), "foo");
    // Two characters carry 12 bits: one byte, with 4 bits dropped. One character makes no byte.
    EXPECT_EQ(Base64::Decode("Zg"), "f");
    EXPECT_EQ(Base64::Decode("Z"), "");
    EXPECT_EQ(Base64::Decode("!!*~"), "");
    // 193 is "A" with its high bit: "AAAA" is three zero bytes.
    EXPECT_EQ(Base64::Decode("\xC1\xC1\xC1\xC1"), std::string(3, '\0'));
    EXPECT_EQ(Base64::Decode("Zm9v\xC1\xC1\xC1\xC1"), Base64::Decode("Zm9vAAAA"));
}

TEST(Base64, HandlesCarryExactlyTheBytes) {
    Handle h = Base64::DecodeToHandle("Zm8=");
    EXPECT_EQ(HandleToString(h), "fo");
    EXPECT_EQ(Base64::Encode(h), "Zm8=\r");
    DisposeHandle(h);
    EXPECT_THROW(Base64::Encode(Handle(nullptr)), LException);
}
