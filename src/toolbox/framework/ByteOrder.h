/*
 * Reads and writes 16-bit and 32-bit numbers and rectangles with the high byte first. Going byte
 * by byte makes the result independent of the machine's own byte order and of the address's
 * alignment. Nothing checks the length, so the caller must provide the full 2, 4 or 8 bytes.
 */
#pragma once
// Big-endian numbers in byte images of records, read and written byte by byte.

#include "toolbox/framework/MacTypes.h"

namespace toolbox {

inline UInt16 GetUInt16BE(const void* at) {
    const auto* p = static_cast<const unsigned char*>(at);
    return UInt16((p[0] << 8) | p[1]);
}

inline UInt32 GetUInt32BE(const void* at) {
    const auto* p = static_cast<const unsigned char*>(at);
    // Each byte is widened before the shift; left as an int, 0x80 shifted by 24 would run into the
    // sign bit.
    return (UInt32(p[0]) << 24) | (UInt32(p[1]) << 16) | (UInt32(p[2]) << 8) | UInt32(p[3]);
}

// Same bits, read as signed: FF FE is 65534 unsigned and -2 here.
inline SInt16 GetSInt16BE(const void* at) { return SInt16(GetUInt16BE(at)); }
inline SInt32 GetSInt32BE(const void* at) { return SInt32(GetUInt32BE(at)); }

inline void PutUInt16BE(void* at, UInt16 n) {
    auto* p = static_cast<unsigned char*>(at);
    p[0] = (unsigned char)(n >> 8);
    p[1] = (unsigned char)n;
}

inline void PutUInt32BE(void* at, UInt32 n) {
    auto* p = static_cast<unsigned char*>(at);
    p[0] = (unsigned char)(n >> 24);
    p[1] = (unsigned char)(n >> 16);
    p[2] = (unsigned char)(n >> 8);
    p[3] = (unsigned char)n;
}

// Four signed 16-bit edges: top, left, bottom, right.
inline Rect GetRectBE(const void* at) {
    const auto* p = static_cast<const unsigned char*>(at);
    return Rect{GetSInt16BE(p), GetSInt16BE(p + 2), GetSInt16BE(p + 4), GetSInt16BE(p + 6)};
}

// The casts keep the bits of negative edges, so -2 is stored as FF FE and GetRectBE gives -2 back.
inline void PutRectBE(void* at, const Rect& r) {
    auto* p = static_cast<unsigned char*>(at);
    PutUInt16BE(p, UInt16(r.top));
    PutUInt16BE(p + 2, UInt16(r.left));
    PutUInt16BE(p + 4, UInt16(r.bottom));
    PutUInt16BE(p + 6, UInt16(r.right));
}

} // namespace toolbox
