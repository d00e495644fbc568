#pragma once
// The text engine's text box: Unicode text wrapped (or not) in a rectangle, placed by a
// flushness, drawn on the current port or on a fractional context, with the box updated to
// the bounds of the laid-out text. Every font falls back to one that has the characters.

#include "toolbox/framework/MacTypes.h"
#include "toolbox/gfx/CGColor.h"
#include "toolbox/sys/CFString.h"

#include <string>

// A face, a size and a colour for a text box.
struct OpaqueATSUStyle {
    std::string postScriptName; // else taken as a family
    double size = 12;
    ATSURGBAlphaColor color{0, 0, 0, 1};
    bool bold = false;
    bool italic = false;
    bool strike = false;
    // Extra space between lines in points; none below 0.
    double leading = -1;
};
using ATSUStyle = OpaqueATSUStyle*;

// Fixed point with 30 bits of fraction.
using Fract = SInt32;
constexpr Fract kFract1 = 0x40000000;

enum : UInt32 {
    kTXNSetFlushnessMask = 1,
    kTXNUseFontFallBackMask = 4,
    kTXNUseCGContextRefMask = 128,
    kTXNDontWrapTextMask = 512,
};

struct TXNTextBoxOptionsData {
    UInt32 optionTags = 0;
    Fract flushness = 0; // 0 left, kFract1 / 2 centred, kFract1 right
    Fract justification = 0;
    SInt32 rotation = 0;
    void* options = nullptr; // the CGContext with kTXNUseCGContextRefMask
};

// Without a style the text takes the context's selected font and fill colour, or the port's
// font and foreground colour. On a context the box is in the context's own upward space,
// measured down from the top of its canvas; on the port, in the port's local coordinates.
// A context drawing text invisibly lays the text out and draws nothing.
OSStatus TXNDrawCFStringTextBox(CFStringRef text, Rect* box, ATSUStyle style,
                                const TXNTextBoxOptionsData* options);
