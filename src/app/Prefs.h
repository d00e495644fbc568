#pragma once
// The preferences of a document or of the application.

#include "app/Fontmap.h"

class Prefs {
public:
    Prefs() = default;
    virtual ~Prefs() = default;

    virtual const Fontmap& GetFontmap() const { return mFontmap; }
    virtual Fontmap& GetFontmap() { return mFontmap; }
    // The local number the font map gives for a font number; 1 when it has none.
    virtual int TranslateFont(int font) const { return int(mFontmap.Translate(font)); }
    virtual bool HasFontMap() const { return mFontmap.Count() > 0; }

private:
    Fontmap mFontmap;
};
