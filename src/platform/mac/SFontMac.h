/*
 * Answers font questions from the catalogue and the current port. The class has no fields: the
 * family, style and size that its setters choose live in the port, shared with other drawing code.
 */
#pragma once
// Fonts on the drawing port, found through the font catalogue.

#include "platform/SFont.h"

class SFontMac : public SFontImpl {
public:
    unsigned long FontNumber(const std::string& name) override;
    std::string FontName(int number) override;
    void SetFont(int number) override;
    void SetStyle(int face) override;
    void TextSize(int size) override;
    int NeededHeight(const UnicodeString& text, const SRect& rect, SFont& font) const override;
    int NeededWidth(const UnicodeString& text) const override;
    int Ascent() override;
    int Descent() override;
    int Leading() override;
    unsigned long ATSU(const std::string& name) override;
};
