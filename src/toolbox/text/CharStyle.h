#pragma once
// The character attributes of one style run, read and written by four-character tag in the
// byte forms the engine's callers pass: 'font' (2), 'ptsz' (4, 16.16), 'bold', 'ital',
// 'undl', 'strk' (1 each), 'colr' and 'pbcl' (6, RGB), 'xshf' (4, 16.16), and the
// composites 'tets' (12, the text style record), '+shf' (4, added to 'xshf') and 'pptm'
// (2, 1 clears the background colour).

#include "toolbox/framework/MacTypes.h"

#include <string>

namespace toolbox::text {

// The engine's result for a tag it does not know or a value of the wrong size.
constexpr OSErr weUndefinedSelectorErr = -9472;

struct CharStyle {
    SInt16 font = 1024;
    SInt32 size = 12 << 16;
    UInt8 bold = 0;
    UInt8 italic = 0;
    UInt8 underline = 0;
    UInt8 strike = 0;
    RGBColor color;
    bool hasBackground = false;
    RGBColor background;
    SInt32 shift = 0;

    bool operator==(const CharStyle& other) const;

    // The face bits of the text style record: bold 1, italic 2, underline 4.
    UInt8 Face() const;
    void SetFace(UInt8 face);

    static bool IsTag(OSType tag);
    // The attribute's bytes; weUndefinedSelectorErr for a tag that is not a character one.
    OSErr Get(OSType tag, std::string& value) const;
    // Applies one attribute; `changed` tells whether the style is now different.
    OSErr Set(OSType tag, const std::string& value, bool& changed);
};

} // namespace toolbox::text
