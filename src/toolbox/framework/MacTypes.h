#pragma once
// The platform's basic types and result codes, as the system's code names them.

#include <cstdint>

using UInt8 = std::uint8_t;
using SInt8 = std::int8_t;
using UInt16 = std::uint16_t;
using SInt16 = std::int16_t;
using UInt32 = std::uint32_t;
using SInt32 = std::int32_t;
using UInt64 = std::uint64_t;
using SInt64 = std::int64_t;

using OSErr = SInt16;
using OSStatus = SInt32;
using OSType = UInt32;
using ResType = OSType;
using FourCharCode = OSType;
using ResIDT = SInt16;
using PaneIDT = SInt32;
using ClassIDT = FourCharCode;
using CommandT = SInt32;
using MessageT = SInt32;
using ExceptionCode = SInt32;
using Boolean = bool;
using EventTime = double; // seconds

using Ptr = char*;
using Handle = char**;

// A four-character code from its text, most significant byte first.
constexpr OSType FourCC(const char (&code)[5]) {
    return (OSType(UInt8(code[0])) << 24) | (OSType(UInt8(code[1])) << 16) |
           (OSType(UInt8(code[2])) << 8) | OSType(UInt8(code[3]));
}

struct Point {
    SInt16 v = 0;
    SInt16 h = 0;
};

// A point of an image's 32-bit coordinate space, such as a scroll position.
struct SPoint32 {
    SInt32 h = 0;
    SInt32 v = 0;
};

struct Rect {
    SInt16 top = 0;
    SInt16 left = 0;
    SInt16 bottom = 0;
    SInt16 right = 0;
};

struct RGBColor {
    UInt16 red = 0;
    UInt16 green = 0;
    UInt16 blue = 0;
};

// Result codes.
constexpr OSErr noErr = 0;
constexpr OSErr notOpenErr = -1; // the fork is not open
constexpr OSErr readErr = -19;
constexpr OSErr writErr = -20;
constexpr OSErr dirFulErr = -33;
constexpr OSErr dskFulErr = -34;
constexpr OSErr nsvErr = -35;
constexpr OSErr ioErr = -36;
constexpr OSErr bdNamErr = -37;
constexpr OSErr fnOpnErr = -38;
constexpr OSErr eofErr = -39;
constexpr OSErr posErr = -40;
constexpr OSErr tmfoErr = -42;
constexpr OSErr fnfErr = -43;
constexpr OSErr wPrErr = -44;
constexpr OSErr fLckdErr = -45;
constexpr OSErr vLckdErr = -46;
constexpr OSErr fBsyErr = -47;
constexpr OSErr dupFNErr = -48;
constexpr OSErr opWrErr = -49;
constexpr OSErr paramErr = -50;
constexpr OSErr permErr = -54;
constexpr OSErr wrPermErr = -61;
constexpr OSErr memFullErr = -108;
constexpr OSErr nilHandleErr = -109;
constexpr OSErr memWZErr = -111;
constexpr OSErr dirNFErr = -120;
constexpr OSErr userCanceledErr = -128;
constexpr OSErr notEnoughHardwareErr = -201; // no sound input
constexpr OSErr afpAccessDenied = -5000;
constexpr OSErr notAFileErr = -1302;
constexpr OSErr diffVolErr = -1303;
constexpr OSErr errFSForkNotFound = -1409;
constexpr OSErr resNotFound = -192;
constexpr OSErr resFNotFound = -193;

// Framework exception codes for broken expectations and missing objects.
constexpr ExceptionCode err_AssertFailed = ExceptionCode(FourCC("asrt"));
constexpr ExceptionCode err_NilPointer = ExceptionCode(FourCC("nilP"));
