/*
 * Values are written to a stream in memory, the raw bytes checked, and then read back in the same
 * order, as nothing in the data tells their types. Two ways of reading have different rules for
 * running out: the typed reads throw an LException, while ReadData answers a result code and the
 * count it managed. The last test covers the codes such exceptions carry.
 */
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LStream.h"
#include "toolbox/sys/Memory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Stream, RoundTripsBigEndianValues) {
    LHandleStream out;
    out << SInt16(-2) << UInt16(0xBEEF) << SInt32(-70000) << UInt32(0xDEADBEEF) << 3.25
        << -std::numeric_limits<double>::infinity();
    out.WriteCountedString("caf\x8E");
    // A null handle and an empty one must stay apart: the first is written as length -1 and the
    // second as length 0.
    out.WriteHandleBlock(nullptr);
    StHandleBlock empty(NewHandle(0));
    out.WriteHandleBlock(empty.Get());

    const std::string bytes = HandleToString(out.GetDataHandle());
    // The numbers lie most significant byte first.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\xFF\xFE\xBE\xEF", 4));
    // The integers before it take 2 + 2 + 4 + 4 = 12 bytes. 3.25 is 1.625 times 2, which in IEEE
    // form begins 40 0A.
    EXPECT_EQ(bytes.substr(12, 8), std::string("\x40\x0A\x00\x00\x00\x00\x00\x00", 8));

    LHandleStream in(NewHandleFrom(bytes));
    SInt16 s16;
    UInt16 u16;
    SInt32 s32;
    UInt32 u32;
    double d, inf;
    in >> s16 >> u16 >> s32 >> u32 >> d >> inf;
    EXPECT_EQ(s16, -2);
    EXPECT_EQ(u16, 0xBEEF);
    EXPECT_EQ(s32, -70000);
    EXPECT_EQ(u32, 0xDEADBEEFu);
    EXPECT_EQ(d, 3.25);
    EXPECT_TRUE(std::isinf(inf) && inf < 0);
    EXPECT_EQ(in.ReadCountedString(), "caf\x8E");
    EXPECT_EQ(in.ReadHandleBlock(), nullptr); // -1: no data
    // The handle read back belongs to the caller, so a block holds it and disposes of it.
    StHandleBlock back(in.ReadHandleBlock());
    ASSERT_NE(back.Get(), nullptr);
    EXPECT_EQ(GetHandleSize(back.Get()), 0u);
    EXPECT_TRUE(in.AtEnd());
}

TEST(Stream, TruncatedStreamThrowsInsteadOfReadingPastItsEnd) {
    struct Case {
        const char* name;
        std::string bytes;
        void (*read)(LStream&);
    };
    // Each case promises more than it has, such as a length of 9 before three characters. The
    // length -2 is tried because only -1 has a meaning, for a handle. The literals are split after
    // the escapes because a following a, b or c would be read as another hex digit.
    const Case cases[] = {
        {"short number", std::string("\x00\x01", 2), [](LStream& s) { SInt32 n; s >> n; }},
        {"short double", std::string(7, '\0'), [](LStream& s) { double d; s >> d; }},
        {"string longer than the data", std::string("\x00\x00\x00\x09" "abc", 7),
         [](LStream& s) { s.ReadCountedString(); }},
        {"negative length", std::string("\xFF\xFF\xFF\xFE", 4),
         [](LStream& s) { s.ReadCountedString(); }},
        {"handle longer than the data", std::string("\x7F\xFF\xFF\xFF" "x", 5),
         [](LStream& s) { DisposeHandle(s.ReadHandleBlock()); }},
    };
    for (const Case& c : cases) {
        LHandleStream in(NewHandleFrom(c.bytes));
        EXPECT_THROW(c.read(in), LException) << c.name;
    }
}

TEST(Stream, RawReadAnswersResultCodes) {
    LHandleStream in(NewHandleFrom(std::string("abcdef")));
    char buffer[8];
    SInt32 count = 4;
    EXPECT_EQ(in.ReadData(buffer, count), noErr);
    EXPECT_EQ(count, 4);
    // Two of the six bytes are left. The read hands over those two, sets count to 2 and answers
    // eofErr, so the caller can still use them.
    count = 8;
    EXPECT_EQ(in.ReadData(buffer, count), eofErr);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(std::string(buffer, 2), "ef");
}

TEST(Stream, ExceptionCarriesFourCharacterCode) {
    try {
        ThrowIfNil_(static_cast<int*>(nullptr));
        // Reached only if nothing was thrown; without it such a run would pass.
        FAIL();
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), err_NilPointer);
        // The code is spelled out as its four characters in the message.
        EXPECT_STREQ(e.what(), "framework exception 'nilP'");
    }
    try {
        ThrowIfOSErr_(fnfErr);
        FAIL();
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), -43);
    }
}
