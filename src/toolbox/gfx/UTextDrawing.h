#pragma once
// Text in a rectangle on the current port, in the port's font and foreground colour: wrapped
// and justified, or on one line.

#include "toolbox/framework/MacTypes.h"

#include <string>

// Justifications.
enum : SInt16 {
    teFlushDefault = 0,
    teCenter = 1,
    teFlushRight = -1,
    teFlushLeft = -2,
};

class UTextDrawing {
public:
    // Mac Roman text broken into lines at the rectangle's width, each line justified (any
    // value but the four above centres), lines at the font's line height from a first
    // baseline at top + ascent (+ leading with firstLeading) until the text is used up or the
    // next baseline would fall below the bottom; clipped to the rectangle.
    static void DrawWithJustification(const char* text, SInt32 length, const Rect& rect,
                                      SInt16 justification, bool firstLeading = true);
    // One line of a length-prefixed text with its baseline at top + ascent. A text narrower
    // than the rectangle is placed by the justification; a wider one starts at the left and
    // runs on past the right edge, whole.
    // One line of UTF-8 text with its baseline at top + ascent, placed by the justification
    // and clipped to the rectangle; characters the port's font lacks come from another font.
    static void DrawUTF8Line(const std::string& utf8, const Rect& rect, SInt16 justification);
    static void DrawTruncatedWithJust(const unsigned char* text, const Rect& rect,
                                      SInt16 justification);
};
