#pragma once
// A drawing context over a fractional, anti-aliased context. For a pane or a layer it flips
// the vertical axis so that coordinates grow downwards from the top left, as the port's do.

#include "platform/DC.h"

class LPane;
class Offscreen;

class QuartzDC : public DC {
public:
    // Wraps the context, which it does not own; the transformation is left alone.
    explicit QuartzDC(CGContext* context);
    // A context of its own on the pane's port (the current port for a pane without a
    // window), flipped and clipped to the pane; none when there is no port.
    explicit QuartzDC(LPane* pane);
    // The layer's own context, flipped.
    explicit QuartzDC(CGLayer* layer);
    // A context of its own on the offscreen's pixels, flipped; none when the offscreen has
    // no pixels.
    explicit QuartzDC(Offscreen* offscreen);
    ~QuartzDC() override;
    QuartzDC(const QuartzDC&) = delete;
    QuartzDC& operator=(const QuartzDC&) = delete;

    bool IsQuartz() const override { return true; }
    void Save() override;
    void Restore() override;
    void Flush() override;
    void PenSize(double w) override;
    void Shadow(double dx, double dy, double blur, const PColor& c) override;
    void NoShadow() override;
    void SetFont(const std::string& name, double size) override;
    std::string Font() override { return mFontName; }
    double TextSize() override { return mFontSize; }
    void Stroke(const PColor& c) override { mStroke = c; }
    PColor GetStroke() const override { return mStroke; }
    void Opacity(double a) const override;
    void Antialias(bool on) const override;
    void Dash(double len) override;
    void BlendMode(CGBlendMode m) override;
    void ForTextBox() override;
    void TextDrawingMode(CGTextDrawingMode m) override;
    CGImage* CreateImage() override;
    CGContext* GetCG() const override { return mContext; }
    double YOffset() const override { return mYOffset; }
    void SetYOffset(double y) override { mYOffset = y; }
    void LineDash(double phase, const double* lengths, int count) override;
    void MiterLimit(double limit) override;

private:
    // Turns the axis over at the y offset and stands glyphs upright in the flipped space.
    void Flip();

    CGContext* mContext = nullptr;
    bool mOwnsContext = false;
    std::string mFontName;
    double mFontSize = 0.0;
    PColor mStroke;
    double mYOffset = 0.0;
};
