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
enum : OSErr {
    noErr = 0,
    notOpenErr = -1, // the fork is not open
    readErr = -19,
    writErr = -20,
    dirFulErr = -33,
    dskFulErr = -34,
    nsvErr = -35,
    ioErr = -36,
    bdNamErr = -37,
    fnOpnErr = -38,
    eofErr = -39,
    posErr = -40,
    tmfoErr = -42,
    fnfErr = -43,
    wPrErr = -44,
    fLckdErr = -45,
    vLckdErr = -46,
    fBsyErr = -47,
    dupFNErr = -48,
    opWrErr = -49,
    paramErr = -50,
    permErr = -54,
    wrPermErr = -61,
    memFullErr = -108,
    nilHandleErr = -109,
    memWZErr = -111,
    dirNFErr = -120,
    userCanceledErr = -128,
    afpAccessDenied = -5000,
    notAFileErr = -1302,
    diffVolErr = -1303,
    errFSForkNotFound = -1409,
    resNotFound = -192,
    resFNotFound = -193,
};

// Framework exception codes for broken expectations and missing objects.
constexpr ExceptionCode err_AssertFailed = ExceptionCode(FourCC("asrt"));
constexpr ExceptionCode err_NilPointer = ExceptionCode(FourCC("nilP"));
