/*
 * Converts one run's character attributes to big-endian byte strings and back, keyed by tag.
 * IsTag, Get and Set cover the same tags, so a new tag has to be added to all three. Composite
 * tags read or write several fields at once. Set finds out whether anything changed by comparing
 * the whole style before and after, so the equality operator decides what counts as a change.
 */
#include "toolbox/text/CharStyle.h"

#include "toolbox/framework/ByteOrder.h"

namespace toolbox::text {

namespace {

bool SameColor(const RGBColor& a, const RGBColor& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

std::string ColorBytes(const RGBColor& c) {
    std::string v(6, '\0');
    PutUInt16BE(v.data(), c.red);
    PutUInt16BE(v.data() + 2, c.green);
    PutUInt16BE(v.data() + 4, c.blue);
    return v;
}

RGBColor ColorFrom(const char* p) {
    return RGBColor{GetUInt16BE(p), GetUInt16BE(p + 2), GetUInt16BE(p + 4)};
}

std::string Bytes16(SInt16 n) {
    std::string v(2, '\0');
    PutUInt16BE(v.data(), UInt16(n));
    return v;
}

std::string Bytes32(SInt32 n) {
    std::string v(4, '\0');
    PutUInt32BE(v.data(), UInt32(n));
    return v;
}

} // namespace

// A background colour left behind after the highlight was cleared is ignored, so two styles
// without a highlight are equal whatever colour they still hold.
bool CharStyle::operator==(const CharStyle& o) const {
    return font == o.font && size == o.size && bold == o.bold && italic == o.italic &&
           underline == o.underline && strike == o.strike && SameColor(color, o.color) &&
           hasBackground == o.hasBackground &&
           (!hasBackground || SameColor(background, o.background)) && shift == o.shift;
}

UInt8 CharStyle::Face() const {
    return UInt8((bold ? 1 : 0) | (italic ? 2 : 0) | (underline ? 4 : 0));
}

// Bits above the lowest three are ignored. Strike has no bit here, so it keeps its value when a
// text style record is applied.
void CharStyle::SetFace(UInt8 face) {
    bold = (face & 1) ? 1 : 0;
    italic = (face & 2) ? 1 : 0;
    underline = (face & 4) ? 1 : 0;
}

bool CharStyle::IsTag(OSType tag) {
    switch (tag) {
    case FourCC("font"):
    case FourCC("ptsz"):
    case FourCC("bold"):
    case FourCC("ital"):
    case FourCC("undl"):
    case FourCC("strk"):
    case FourCC("colr"):
    case FourCC("pbcl"):
    case FourCC("xshf"):
    case FourCC("+shf"):
    case FourCC("pptm"):
    case FourCC("tets"):
        return true;
    default:
        return false;
    }
}

OSErr CharStyle::Get(OSType tag, std::string& value) const {
    switch (tag) {
    case FourCC("font"):
        value = Bytes16(font);
        return noErr;
    case FourCC("ptsz"):
        value = Bytes32(size);
        return noErr;
    case FourCC("bold"):
        value = std::string(1, char(bold));
        return noErr;
    case FourCC("ital"):
        value = std::string(1, char(italic));
        return noErr;
    case FourCC("undl"):
        value = std::string(1, char(underline));
        return noErr;
    case FourCC("strk"):
        value = std::string(1, char(strike));
        return noErr;
    case FourCC("colr"):
        value = ColorBytes(color);
        return noErr;
    case FourCC("pbcl"):
        // Text without a highlight reads as white.
        value = ColorBytes(hasBackground ? background : RGBColor{0xFFFF, 0xFFFF, 0xFFFF});
        return noErr;
    case FourCC("xshf"):
    case FourCC("+shf"):
        value = Bytes32(shift);
        return noErr;
    // Reads 1 when there is no background and 0 when there is one, matching Set, where 1 clears
    // it.
    case FourCC("pptm"):
        value = Bytes16(hasBackground ? 0 : 1);
        return noErr;
    // The 16.16 size loses its fraction in this form: 12.5 points, 0x000C8000, is written as 12.
    case FourCC("tets"): {
        // font (2), face (1), a zero byte, size in whole points (2), colour (6)
        value =
            Bytes16(font) + char(Face()) + '\0' + Bytes16(SInt16(size >> 16)) + ColorBytes(color);
        return noErr;
    }
    default:
        return weUndefinedSelectorErr;
    }
}

OSErr CharStyle::Set(OSType tag, const std::string& v, bool& changed) {
    const CharStyle before = *this;
    const char* p = v.data();
    // Only a minimum size is required, and extra bytes are ignored. Each case tests it before
    // writing a field, so a value that is too short leaves both the style and `changed` as they
    // were.
    auto need = [&](std::size_t n) { return v.size() >= n; };
    switch (tag) {
    case FourCC("font"):
        if (!need(2))
            return paramErr;
        font = GetSInt16BE(p);
        break;
    case FourCC("ptsz"):
        if (!need(4))
            return paramErr;
        size = GetSInt32BE(p);
        break;
    case FourCC("bold"):
    case FourCC("ital"):
    case FourCC("undl"):
    case FourCC("strk"): {
        if (!need(1))
            return paramErr;
        // Any non-zero byte is stored as 1, so equality compares on and off rather than the byte
        // passed in.
        const UInt8 on = p[0] != 0 ? 1 : 0;
        (tag == FourCC("bold")   ? bold
         : tag == FourCC("ital") ? italic
         : tag == FourCC("undl") ? underline
                                 : strike) = on;
        break;
    }
    case FourCC("colr"):
        if (!need(6))
            return paramErr;
        color = ColorFrom(p);
        break;
    case FourCC("pbcl"):
        if (!need(6))
            return paramErr;
        // Setting a colour also turns the highlight on, even when the colour is white.
        hasBackground = true;
        background = ColorFrom(p);
        break;
    case FourCC("xshf"):
        if (!need(4))
            return paramErr;
        shift = GetSInt32BE(p);
        break;
    case FourCC("+shf"):
        if (!need(4))
            return paramErr;
        // Added as unsigned so that an overflow wraps instead of being undefined. A negative step
        // works too: 0x00020000 plus 0xFFFF0000 gives 0x00010000, from 2 points to 1.
        shift = SInt32(UInt32(shift) + UInt32(GetSInt32BE(p)));
        break;
    case FourCC("pptm"):
        if (!need(2))
            return paramErr;
        // Values other than 1 are accepted without effect; they do not turn a background on.
        if (GetSInt16BE(p) == 1)
            hasBackground = false;
        break;
    case FourCC("tets"):
        if (!need(12))
            return paramErr;
        font = GetSInt16BE(p);
        SetFace(UInt8(p[2]));
        // Whole points become 16.16, so 12 is stored as 0x000C0000. Byte 3 is skipped, and strike,
        // background and shift are left alone.
        size = SInt32(GetSInt16BE(p + 4)) << 16;
        color = ColorFrom(p + 6);
        break;
    default:
        return weUndefinedSelectorErr;
    }
    changed = !(*this == before);
    return noErr;
}

} // namespace toolbox::text
