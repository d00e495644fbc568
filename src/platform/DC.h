#pragma once
// A drawing context: what every portable drawing operation draws through. Operations that
// mean nothing on a kind of context do nothing there.

#include "platform/PColor.h"
#include "toolbox/gfx/CGContext.h"

#include <string>

class DC {
public:
    virtual ~DC() = default;

    virtual bool IsQuartz() const { return false; }
    virtual bool IsQuickdraw() const { return false; }
    virtual void Save() {}
    virtual void Restore() {}
    virtual void Flush() {}
    virtual void PenSize(double) {}
    virtual void Shadow(double, double, double, const PColor&) {}
    virtual void NoShadow() {}
    virtual void SetFont(const std::string&, double) {}
    virtual std::string Font() { return {}; }
    virtual double TextSize() { return 0.0; }
    virtual void Stroke(const PColor&) {}
    virtual PColor GetStroke() const { return PColor::GetForeground(); }
    virtual void Opacity(double) const {}
    virtual void Antialias(bool) const {}
    virtual void Dash(double) {}
    virtual void BlendMode(CGBlendMode) {}
    virtual void ForTextBox() {}
    virtual void TextDrawingMode(CGTextDrawingMode) {}
    // A new image of the current pixels, or null; the caller releases it.
    virtual CGImage* CreateImage() { return nullptr; }
    virtual CGContext* GetCG() const { return nullptr; }
    virtual double YOffset() const { return 0.0; }
    virtual void SetYOffset(double) {}
    // Dashes of the given lengths starting `phase` into the pattern; no lengths draw solid.
    virtual void LineDash(double, const double*, int) {}
    // How long a sharp corner may grow, in line widths, before it is cut off.
    virtual void MiterLimit(double) {}
};
