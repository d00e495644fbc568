#pragma once
// One style run of a note's text: where it starts, and its font, size, face and colour, held
// as the text engine's style scrap element.

#include "toolbox/text/ScrpSTElement.h"

class PColor;

class StyleElement {
public:
    StyleElement() = default;
    explicit StyleElement(const ScrpSTElement& element) : mElement(element) {}
    StyleElement(const StyleElement&) = default;
    StyleElement& operator=(const StyleElement&) = default;
    virtual ~StyleElement() = default;

    virtual long Start() const { return mElement.start; }
    virtual void SetStart(long start) { mElement.start = SInt32(start); }
    virtual long Font() const { return mElement.font; }
    // Kept in 16 bits.
    virtual void SetFont(long font) { mElement.font = SInt16(font); }
    virtual double FontSize() const { return mElement.size; }
    // Rounded to the nearest whole number, halves away from zero, kept in 16 bits.
    virtual void SetFontSize(double size);
    virtual PColor Color() const;
    virtual void SetColor(const PColor& color);
    virtual bool Bold() const;
    virtual void SetBold(bool on);
    virtual bool Italic() const;
    virtual void SetItalic(bool on);
    virtual bool Underline() const;
    virtual void SetUnderline(bool on);

    const ScrpSTElement& Element() const { return mElement; }

private:
    void SetFace(UInt8 bit, bool on);

    ScrpSTElement mElement;
};
