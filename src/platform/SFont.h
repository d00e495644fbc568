#pragma once
// A font by name or by family number, with a point size: it selects itself on the current
// port or on a drawing context, answers its metrics and measures text. Each font owns an
// implementation object of its own.

#include "toolbox/gfx/QuickDraw.h"

#include <string>

class DC;
class SFontImpl;
class SRect;
class UnicodeString;

class SFont {
public:
    SFont(); // the application font
    explicit SFont(const std::string& name);
    explicit SFont(unsigned long number);
    SFont(const SFont& other);
    virtual ~SFont();

    // The theme's font by name, at size 12 whatever the theme's size; the application font
    // when the theme has none of that id.
    static SFont ForTheme(int themeFontId);

    virtual void Use();
    // Sets the size too, unless it is 0.
    virtual void Use(int size);
    virtual void Use(DC* dc, int size);
    virtual unsigned long Get();
    virtual int GetSize() const { return mSize; }
    virtual void Size(int s);
    virtual TextStyle GetStyle();
    virtual std::string Name() const;
    virtual void SetStyle(int face);
    virtual void Plain() { SetStyle(0); }
    virtual unsigned long FontNumber();
    virtual unsigned long ATSU() const;
    // Keeps this font's implementation object and its installed flag.
    virtual SFont& operator=(const SFont& other);
    // The height the text needs in this font, wrapped to the rectangle's width.
    virtual int NeededHeight(const UnicodeString& text, const SRect& rect) const;
    // Measured in the current port's font: select the font first.
    virtual int NeededWidth(const UnicodeString& text) const;
    virtual int Ascent();
    virtual int Descent();
    virtual int Leading();
    // The last selection on a fractional context found the font itself.
    virtual bool FontInstalled() const { return mInstalled; }

private:
    // Settles the number from the name, then the name from the number, once.
    void Settle();

    SFontImpl* mImpl;
    std::string mName;
    SInt32 mSize = 12;
    UInt32 mNumber = 0;
    SInt16 mFace = 0; // the style last set, for the faces chosen on a fractional context
    bool mInitialised = false;
    bool mInstalled = false;
};

// What a font needs of the platform; each font owns and deletes its own.
class SFontImpl {
public:
    virtual ~SFontImpl() = default;
    virtual unsigned long FontNumber(const std::string& name) = 0;
    virtual std::string FontName(int number) = 0;
    virtual void SetFont(int number) = 0;
    virtual void SetStyle(int face) = 0;
    virtual void TextSize(int size) = 0;
    // Selects the font on a fractional context of its own and measures there.
    virtual int NeededHeight(const UnicodeString& text, const SRect& rect, SFont& font) const = 0;
    virtual int NeededWidth(const UnicodeString& text) const = 0;
    virtual int Ascent() = 0;
    virtual int Descent() = 0;
    virtual int Leading() = 0;
    virtual unsigned long ATSU(const std::string& name) = 0;
};
