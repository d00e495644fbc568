/*
 * Converts a style element between its struct and the 20-byte scrap record. Read and Write use the
 * same byte offsets, so a change to one needs the same change in the other.
 */
#include "toolbox/text/ScrpSTElement.h"

#include "toolbox/framework/ByteOrder.h"

using namespace toolbox;

ScrpSTElement ScrpSTElement::Read(const void* at) {
    const auto* p = static_cast<const unsigned char*>(at);
    ScrpSTElement e;
    e.start = GetSInt32BE(p);
    e.height = GetSInt16BE(p + 4);
    e.ascent = GetSInt16BE(p + 6);
    e.font = GetSInt16BE(p + 8);
    e.face = p[10];
    e.size = GetSInt16BE(p + 12);
    e.color = RGBColor{GetUInt16BE(p + 14), GetUInt16BE(p + 16), GetUInt16BE(p + 18)};
    return e;
}

void ScrpSTElement::Write(void* at) const {
    auto* p = static_cast<unsigned char*>(at);
    PutUInt32BE(p, UInt32(start));
    PutUInt16BE(p + 4, UInt16(height));
    PutUInt16BE(p + 6, UInt16(ascent));
    PutUInt16BE(p + 8, UInt16(font));
    p[10] = face;
    // Read skips this byte, but Write must still set it, or whatever the caller's buffer held
    // would go out.
    p[11] = 0;
    PutUInt16BE(p + 12, UInt16(size));
    PutUInt16BE(p + 14, color.red);
    PutUInt16BE(p + 16, color.green);
    PutUInt16BE(p + 18, color.blue);
}
