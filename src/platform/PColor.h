#pragma once
// A colour: three 16-bit channels and an alpha (1.0 opaque). It mixes, fades, darkens and
// lightens, reads and writes its text forms, and sets itself as the port's pen colour or as
// a drawing context's fill or stroke colour.

#include "toolbox/framework/MacTypes.h"

#include <string>

class CGColor;
class CGColorSpace;
class DC;
class PColorImpl;
struct ATSURGBAlphaColor;

class PColor {
public:
    PColor(); // opaque black
    PColor(unsigned long r, unsigned long g, unsigned long b);
    PColor(const RGBColor& rgb);
    // Opaque white, then the text read into it; a text that does not read leaves white.
    explicit PColor(const std::string& text);
    PColor(const PColor&) = default;
    PColor& operator=(const PColor&) = default;
    PColor& operator=(const RGBColor& rgb);
    virtual ~PColor() = default;

    static PColor White();
    static PColor Black();
    // Entry n of the table of 16 greys and 4 blue tints; white outside 0 to 19.
    static PColor Gray(int n);
    static PColor GetForeground();
    static PColor GetBackground();
    static PColor PickColor();

    UInt16 Red() const { return mRGB.red; }
    UInt16 Green() const { return mRGB.green; }
    UInt16 Blue() const { return mRGB.blue; }
    double Alpha() const { return mAlpha; }
    void SetAlpha(double alpha) { mAlpha = alpha; }
    const RGBColor& GetRGBColor() const { return mRGB; }

    bool operator==(const PColor& o) const;
    bool operator!=(const PColor& o) const { return !(*this == o); }

    // The pen of the current port.
    virtual void Blend() const;
    virtual void NoBlend() const;
    virtual void Overlay() const;

    virtual PColor Darker(double f) const;
    virtual PColor Lighter(double f) const;
    virtual PColor Darken() const;
    virtual void Foreground() const;
    virtual void Background() const;
    virtual void Opaque() const;
    virtual PColor Fade(double f) const;
    virtual std::string AsString() const;
    // Asks the user for a colour, starting from this one; this one when none was chosen.
    virtual PColor Pick() const;
    // Asks the user for a colour, starting from this one; false, and `chosen` untouched, when
    // the user cancels.
    virtual bool Choose(PColor& chosen) const;
    virtual PColor Mix(const PColor& other) const;
    virtual PColor Mix(const PColor& other, double w) const;

    // A drawing context's colours; nothing on a context without a Quartz context.
    virtual void Stroke(DC* dc, double alpha) const;
    virtual void Fill(DC* dc, double alpha) const;
    virtual void Stroke(DC* dc) const;
    virtual void Fill(DC* dc) const;

    // Hue in degrees, saturation and value in percent.
    void ToHSV(double& h, double& s, double& v) const;
    static PColor HSV(double h, double s, double v);

    ATSURGBAlphaColor AsATSURGBAlphaColor() const;
    // A new colour in the default colour space; the caller releases it.
    CGColor* CreateCGColorRef() const;
    static CGColorSpace* DefaultColorSpace();

    static std::string ToString(const RGBColor& rgb);
    // True when the text was read into `out`; `out` is left alone otherwise.
    static bool FromString(const std::string& text, RGBColor& out);

    static PColorImpl* impl;

private:
    RGBColor mRGB;
    double mAlpha = 1.0;

    static CGColorSpace* defaultColorSpace;
};

// What a colour needs of the platform.
class PColorImpl {
public:
    virtual PColor GetForeground() = 0;
    virtual PColor GetBackground() = 0;
    virtual PColor Pick(const PColor& initial) = 0;
    virtual bool Choose(const PColor& initial, PColor& chosen) = 0;
    virtual void Opaque(const PColor& weight) = 0;
    virtual void Blend() = 0;
    virtual void NoBlend() = 0;
    virtual void Overlay() = 0;
};
