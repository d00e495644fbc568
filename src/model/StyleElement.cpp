/*
 * Converts between the raw fields of a style record and sizes, colours and face switches; bold,
 * italic and underline share one byte.
 */
#include "model/StyleElement.h"

#include "platform/Numeric.h"
#include "platform/PColor.h"
#include "toolbox/gfx/QuickDraw.h"

void StyleElement::SetFontSize(double size) { mElement.size = SInt16(platform::Round(size)); }

PColor StyleElement::Color() const { return PColor(mElement.color); }

void StyleElement::SetColor(const PColor& color) {
    mElement.color = RGBColor{color.Red(), color.Green(), color.Blue()};
}

// Changes the given bit and leaves the others: switching off bit 1 in a face of 3 leaves 2.
void StyleElement::SetFace(UInt8 bit, bool on) {
    mElement.face = on ? UInt8(mElement.face | bit) : UInt8(mElement.face & ~bit);
}

bool StyleElement::Bold() const { return (mElement.face & bold) != 0; }
void StyleElement::SetBold(bool on) { SetFace(bold, on); }
bool StyleElement::Italic() const { return (mElement.face & italic) != 0; }
void StyleElement::SetItalic(bool on) { SetFace(italic, on); }
bool StyleElement::Underline() const { return (mElement.face & underline) != 0; }
void StyleElement::SetUnderline(bool on) { SetFace(underline, on); }
