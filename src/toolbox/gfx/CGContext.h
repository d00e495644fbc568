#pragma once
// The fractional, anti-aliased drawing context of the platform over cairo: separate fill and
// stroke colours, a global alpha, blend modes, shadows, a text matrix and a selected font.
// A context made for a canvas starts with its user space growing upwards from the
// bottom-left corner, as the platform's contexts do; callers flip it when they want y down.

#include "toolbox/framework/MacTypes.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct cairo_path cairo_path_t;

namespace toolbox {
class Canvas;
}

using CGFloat = float;

struct CGPoint {
    CGFloat x = 0, y = 0;
};
struct CGSize {
    CGFloat width = 0, height = 0;
};
struct CGRect {
    CGPoint origin;
    CGSize size;
};
inline CGRect CGRectMake(CGFloat x, CGFloat y, CGFloat w, CGFloat h) { return {{x, y}, {w, h}}; }

struct CGAffineTransform {
    CGFloat a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};
inline CGAffineTransform CGAffineTransformMakeScale(CGFloat sx, CGFloat sy) {
    return {sx, 0, 0, sy, 0, 0};
}

enum CGBlendMode {
    kCGBlendModeNormal,
    kCGBlendModeMultiply,
    kCGBlendModeScreen,
    kCGBlendModeOverlay,
    kCGBlendModeDarken,
    kCGBlendModeLighten,
    kCGBlendModeColorDodge,
    kCGBlendModeColorBurn,
    kCGBlendModeSoftLight,
    kCGBlendModeHardLight,
    kCGBlendModeDifference,
    kCGBlendModeExclusion,
    kCGBlendModeHue,
    kCGBlendModeSaturation,
    kCGBlendModeColor,
    kCGBlendModeLuminosity,
    kCGBlendModeClear,
    kCGBlendModeCopy,
    kCGBlendModeSourceIn,
    kCGBlendModeSourceOut,
    kCGBlendModeSourceAtop,
    kCGBlendModeDestinationOver,
    kCGBlendModeDestinationIn,
    kCGBlendModeDestinationOut,
    kCGBlendModeDestinationAtop,
    kCGBlendModeXOR,
    kCGBlendModePlusLighter,
};

enum CGTextDrawingMode {
    kCGTextFill,
    kCGTextStroke,
    kCGTextFillStroke,
    kCGTextInvisible,
};

// A decoded image: its own copy of the pixels.
class CGImage {
public:
    explicit CGImage(const toolbox::Canvas& from, int bitsPerComponent = 8);
    // Takes the pixels over.
    explicit CGImage(std::unique_ptr<toolbox::Canvas> pixels, int bitsPerComponent = 8);
    int Width() const;
    int Height() const;
    // As the image's source held them; the pixels here are 8 bits a channel whatever it is.
    int BitsPerComponent() const { return mBitsPerComponent; }
    const toolbox::Canvas& Pixels() const { return *mPixels; }

    void Retain() { ++mCount; }
    void Release();

private:
    ~CGImage();
    std::unique_ptr<toolbox::Canvas> mPixels;
    int mBitsPerComponent;
    int mCount = 1;
};
inline CGImage* CGImageRetain(CGImage* image) {
    if (image)
        image->Retain();
    return image;
}
inline void CGImageRelease(CGImage* image) {
    if (image)
        image->Release();
}
// A new image of the part of the image inside the rectangle, in pixels from its top-left
// corner, the rectangle clipped to the image's bounds; null when nothing of it is left.
CGImage* CGImageCreateWithImageInRect(const CGImage* image, CGRect rect);

class CGLayer;
class CGShading;

class CGContext {
public:
    // A context on the canvas. `bitmap` marks a context over memory of its own, whose pixels
    // may be taken as an image. (originX, originY) is the local point of the canvas's top-left
    // pixel, so that the user space lines up with the port it was made for.
    static CGContext* Create(std::shared_ptr<toolbox::Canvas> canvas, bool bitmap, int originX = 0,
                             int originY = 0);
    // A bitmap context over a new transparent canvas.
    static CGContext* CreateBitmap(int width, int height);
    // A bitmap context over the caller's pixels: 8-bit components, alpha first and
    // premultiplied. Null for other layouts or rows too short for the width.
    static CGContext* CreateBitmap(void* pixels, int width, int height, int bitsPerComponent,
                                   int bytesPerRow);

    void Retain() { ++mCount; }
    void Release();

    toolbox::Canvas& GetCanvas() const { return *mCanvas; }
    cairo_t* Cairo() const { return mCairo; }

    void SaveGState();
    void RestoreGState();
    int SaveDepth() const { return int(mStack.size()); }
    void Flush();

    void TranslateCTM(CGFloat tx, CGFloat ty);
    void ScaleCTM(CGFloat sx, CGFloat sy);
    // The user-space point's position on the canvas, in pixels.
    CGPoint UserToDevice(CGPoint p) const;

    void SetLineWidth(CGFloat width);
    CGFloat LineWidth() const;
    void SetLineDash(CGFloat phase, const CGFloat* lengths, std::size_t count);
    void SetMiterLimit(CGFloat limit);
    void SetRGBFillColor(CGFloat r, CGFloat g, CGFloat b, CGFloat a);
    void SetRGBStrokeColor(CGFloat r, CGFloat g, CGFloat b, CGFloat a);
    const CGFloat* FillColor() const { return mState.fill; }
    const CGFloat* StrokeColor() const { return mState.stroke; }
    void SetAlpha(CGFloat alpha);
    CGFloat Alpha() const { return mState.alpha; }
    void SetShouldAntialias(bool on);
    bool ShouldAntialias() const { return mState.antialias; }
    void SetBlendMode(CGBlendMode mode);
    CGBlendMode BlendMode() const { return mState.blend; }
    // A shadow under everything drawn: offset in device space, y up; a colour with alpha 0
    // draws none.
    void SetShadowWithColor(CGSize offset, CGFloat blur, const CGFloat rgba[4]);
    struct Shadow {
        CGSize offset;
        CGFloat blur = 0;
        CGFloat rgba[4] = {0, 0, 0, 0};
    };
    const Shadow& GetShadow() const { return mState.shadow; }

    // Text.
    void SetTextMatrix(const CGAffineTransform& m) { mTextMatrix = m; }
    CGAffineTransform GetTextMatrix() const { return mTextMatrix; }
    void SetTextDrawingMode(CGTextDrawingMode mode) { mState.textMode = mode; }
    CGTextDrawingMode TextDrawingMode() const { return mState.textMode; }
    // By PostScript name, else as a family name matched through fontconfig.
    void SelectFont(const std::string& name, CGFloat size);
    const std::string& SelectedFont() const { return mState.fontName; }
    CGFloat SelectedFontSize() const { return mState.fontSize; }
    void ShowTextAtPoint(CGFloat x, CGFloat y, const std::string& utf8);
    // The text matrix's translation: where the next text starts.
    void SetTextPosition(CGFloat x, CGFloat y) {
        mTextMatrix.tx = x;
        mTextMatrix.ty = y;
    }
    CGPoint GetTextPosition() const { return {mTextMatrix.tx, mTextMatrix.ty}; }
    // Shows the text at the text position and moves the position past it, also when the
    // text is drawn invisibly.
    void ShowText(const std::string& utf8);

    // Paths.
    void BeginPath();
    void MoveToPoint(CGFloat x, CGFloat y);
    void AddLineToPoint(CGFloat x, CGFloat y);
    void AddCurveToPoint(CGFloat c1x, CGFloat c1y, CGFloat c2x, CGFloat c2y, CGFloat x, CGFloat y);
    void AddArcToPoint(CGFloat x1, CGFloat y1, CGFloat x2, CGFloat y2, CGFloat radius);
    void AddArc(CGFloat x, CGFloat y, CGFloat radius, CGFloat startAngle, CGFloat endAngle,
                bool clockwise);
    void AddRect(const CGRect& r);
    void ClosePath();
    bool IsPathEmpty() const;
    void FillPath();
    void StrokePath();
    void Clip();
    void FillRect(const CGRect& r);
    void StrokeRect(const CGRect& r);
    void ClipToRect(const CGRect& r);
    // Makes the rectangle transparent, whatever the blend mode.
    void ClearRect(const CGRect& r);
    // The image upright in user space (its first row at the rectangle's greatest y, a
    // rectangle of negative size taken as the one it spans).
    void DrawImage(const CGRect& r, const CGImage* image);
    // The layer's pixels as DrawImage draws an image, read in place rather than copied.
    void DrawLayer(const CGRect& r, const CGLayer* layer);
    // Fills the clip with the shading, in user space.
    void DrawShading(const CGShading* shading);
    // The current pixels, for bitmap contexts; null for others.
    CGImage* CreateImage() const;

    // Draws through the alpha, blend mode and shadow in force; `draw` paints with the
    // context as it stands. For drawing that the calls above do not cover.
    void Render(const std::function<void(cairo_t*)>& draw);
    // The same for drawing that stays inside the path (stroked, or filled), so that a
    // translucent or shadowed drawing composites only the area it covers.
    void Render(const std::function<void(cairo_t*)>& draw, const cairo_path_t* within,
                bool stroked);

private:
    CGContext(std::shared_ptr<toolbox::Canvas> canvas, bool bitmap);
    ~CGContext();

    struct State {
        CGFloat fill[4] = {0, 0, 0, 1};
        CGFloat stroke[4] = {0, 0, 0, 1};
        CGFloat alpha = 1;
        bool antialias = true;
        CGBlendMode blend = kCGBlendModeNormal;
        Shadow shadow;
        CGTextDrawingMode textMode = kCGTextFill;
        std::string fontName;
        CGFloat fontSize = 0;
    };
    // Fills or strokes the path in the colour through the alpha, blend mode and shadow.
    void PaintPath(const cairo_path_t* path, const CGFloat rgba[4], bool stroked);
    // Whether a path is painted straight onto the context, with neither a shadow nor a blend
    // mode that needs the path painted alone first.
    bool PaintsInPlace() const;
    // Fills or strokes the context's current path at the alpha, and clears it.
    void PaintCurrentPath(const CGFloat rgba[4], bool stroked);
    void PaintShadow(cairo_t* cr, void* groupPattern);
    void DrawPixels(const CGRect& r, const toolbox::Canvas* pixels);

    std::shared_ptr<toolbox::Canvas> mCanvas;
    bool mBitmap;
    cairo_t* mCairo;
    State mState;
    std::vector<State> mStack;
    CGAffineTransform mTextMatrix;
    int mCount = 1;
};

inline void CGContextRelease(CGContext* c) {
    if (c)
        c->Release();
}

// An offscreen drawing layer with a context of its own.
class CGLayer {
public:
    CGLayer(int width, int height);
    ~CGLayer();
    CGLayer(const CGLayer&) = delete;
    CGLayer& operator=(const CGLayer&) = delete;
    CGContext* GetContext() const { return mContext; }
    CGSize GetSize() const { return mSize; }
    // Makes the layer as it was when made: every pixel transparent and a new context over
    // them, in the same memory. The old context is released.
    void Reset();

private:
    CGSize mSize;
    std::shared_ptr<toolbox::Canvas> mCanvas;
    CGContext* mContext;
};
