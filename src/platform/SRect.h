#pragma once
// The rectangle of the program: signed 16-bit edges held as a platform rectangle, with its
// geometry, its text form and its plain drawing on the port or on a drawing context.
// Operations call one another through the table of virtual operations, so a class derived
// from it changes them all at once.

#include "platform/SPoint.h"
#include "toolbox/framework/MacTypes.h"
#include "toolbox/gfx/CGContext.h"

#include <string>

class DC;
class LPane;
class PColor;
class SRectImpl;
class StClipRgnState;
class UnicodeString;
struct OpaqueATSUStyle;

class SRect {
public:
    SRect() = default;
    // Left and top first; each edge keeps its low 16 bits.
    SRect(int left, int top, int right, int bottom);
    SRect(const SPoint& topLeft, const SPoint& bottomRight);
    SRect(const Rect& r) : mRect(r) {}
    SRect(const SRect& r) : mRect(r.mRect) {}
    // The pane's frame in its local coordinates; all zero for no pane.
    explicit SRect(const LPane* pane);
    virtual ~SRect() = default;

    virtual SRect& operator=(const SRect& r);
    virtual SRect& operator=(const Rect& r);
    virtual bool Equal(const SRect& r) const;
    virtual bool Equal(const Rect& r) const;
    virtual bool operator==(const SRect& r) const { return Equal(r); }
    virtual bool operator==(const Rect& r) const { return Equal(r); }
    virtual bool operator!=(const SRect& r) const { return !Equal(r); }
    virtual bool operator!=(const Rect& r) const { return !Equal(r); }
    // Every edge times f, halves rounded away from zero.
    virtual SRect operator*(double f) const;
    virtual bool operator!() const { return IsEmpty(); }
    virtual void Set(short left, short top, short right, short bottom);
    virtual short Width() const;
    virtual short Height() const;
    virtual bool IsEmpty() const;
    // A result narrower or shorter than 1 becomes the all-zero rectangle.
    virtual void Inset(short dx, short dy);
    virtual void Inflate(short dx, short dy);
    virtual void Offset(short dx, short dy);
    virtual void Offset(const SPoint& d);

    // Drawing on the current port, and on a drawing context. The shapes fill with the
    // context's fill colour and frame with its stroke colour and pen width; on the port they
    // use the pen. Shapes that have no port form do nothing on a port context.
    virtual void Frame() const;
    virtual void Frame(DC* dc) const;
    // Light top and left edges, dark bottom and right ones, lines of the current width.
    virtual void Bevel(const PColor& c, double factor) const;
    virtual void Bevel(DC* dc, const PColor& c, double factor) const;
    virtual void Paint() const;
    virtual void Paint(DC* dc) const;
    virtual void Fill(const PColor& c) const;
    virtual void Fill(DC* dc) const;
    virtual void Fill(DC* dc, const PColor& c, double alpha) const;
    virtual void Invert() const;
    // The port reads the radius as the corner oval's width and height; a fractional context
    // as the corner's radius.
    virtual void PaintRounded(int radius) const;
    virtual void PaintRounded(DC* dc, int radius) const;
    virtual void Erase() const;
    virtual void Erase(DC* dc) const;
    virtual void FrameOval() const;
    virtual void FrameOval(DC* dc) const;
    virtual void FrameRounded(int radius) const;
    virtual void FrameRounded(DC* dc, int radius) const;
    // The port's clip narrowed to the shape; the caller's guard puts the old clip back. A
    // context's clip lasts until the caller restores the context's state.
    virtual void ClipRounded(int radius, StClipRgnState& state) const;
    virtual void ClipRounded(DC* dc, int radius) const;
    virtual void ClipOval(StClipRgnState& state) const;
    virtual void ClipOval(DC* dc) const;
    virtual void ClipDiamond(StClipRgnState& state) const;
    virtual void ClipDiamond(DC* dc) const;
    virtual void FrameDiamond() const;
    virtual void FrameDiamond(DC* dc) const;
    virtual void PaintDiamond(DC* dc) const;
    // A tag is a rectangle with one end drawn to a point at mid-height.
    virtual void ClipLeftTag(StClipRgnState& state) const;
    virtual void ClipLeftTag(DC* dc) const;
    virtual void ClipRightTag(StClipRgnState& state) const;
    virtual void FrameLeftTag() const;
    virtual void FrameLeftTag(DC* dc) const;
    virtual void PaintLeftTag(DC* dc) const;
    virtual void FrameRightTag() const;
    virtual void PaintOval() const;
    virtual void PaintOval(DC* dc) const;
    virtual void EraseOval() const;

    // Left and top edges inside, right and bottom outside.
    virtual bool PtInRect(const SPoint& p) const;
    virtual bool HitBy(const SPoint& p) const { return PtInRect(p); }
    virtual SRect Union(const SRect& other) const;
    // The common part; all zero when there is none.
    virtual SRect Intersect(const SRect& other) const;
    virtual bool Contains(const SRect& other) const;
    virtual bool Overlaps(const SRect& other) const;
    // The point clamped into the rectangle, both ends included.
    virtual SPoint Pin(const SPoint& p) const;
    virtual void ScaleBy(double f);
    // A factor of 0 makes every edge 0.
    virtual void UnscaleBy(double f);
    virtual void SetTop(int v) { mRect.top = SInt16(v); }
    virtual void SetLeft(int v) { mRect.left = SInt16(v); }
    virtual void SetBottom(int v) { mRect.bottom = SInt16(v); }
    virtual void SetRight(int v) { mRect.right = SInt16(v); }
    virtual int Top() const { return mRect.top; }
    virtual int Left() const { return mRect.left; }
    virtual int Right() const { return mRect.right; }
    virtual int Bottom() const { return mRect.bottom; }
    virtual void SetHeight(int h) { SetBottom(Top() + h); }
    virtual void SetWidth(int w) { SetRight(Left() + w); }
    // Turns an inverted rectangle the right way round.
    virtual void Fixup();
    virtual SPoint Center() const;
    virtual SPoint MidLeft() const;
    virtual SPoint MidRight() const;
    virtual SPoint MidTop() const;
    virtual SPoint MidBottom() const;
    virtual SPoint TopLeft() const;
    virtual SPoint TopRight() const;
    virtual SPoint BotRight() const;
    virtual SPoint BotLeft() const;

    // Text in the rectangle, in the font and colour selected before: wrapped and justified
    // (0 the default, 1 centred, -1 right), or on one line. The port forms draw Mac Roman
    // text; a fractional context takes Unicode text, or 8-bit text read as UTF-8 for the
    // wrapped form and as Mac Roman for the others.
    virtual void Draw(const std::string& text, int just) const;
    virtual void Draw(DC* dc, const std::string& text, int just) const;
    virtual void Draw(DC* dc, const UnicodeString& text, int just, OpaqueATSUStyle* style) const;
    virtual void Draw(DC* dc, const std::string& text, OpaqueATSUStyle* style) const;
    virtual void DrawLine(const std::string& text, int just) const;
    virtual void DrawLine(DC* dc, const std::string& text, int just) const;
    virtual void DrawLine(DC* dc, const UnicodeString& text, int just) const;
    // The height the text needs wrapped to the rectangle's width; a rectangle 49 wide or
    // narrower answers its own height.
    virtual int NeededHeight(DC* dc, const UnicodeString& text) const;
    // The width of the text in the context's font; 0 on the port.
    virtual int Measure(DC* dc, const UnicodeString& text) const;
    // A picture scaled into the rectangle on the current port.
    virtual void DrawPicture(Handle picture) const;
    virtual void DrawImage(DC* dc, const CGImage* image) const;
    // A fill of the kind on a fractional context; on the port, a paint in the foreground
    // colour blended at a's alpha.
    virtual void PaintTransparent(DC* dc, const std::string& kind, const PColor& a,
                                  const PColor& b) const;
    // Fills the whole rectangle by kind: "solid" (or empty), "lines", "gradient", "radial"
    // (fractional contexts only), "diagonal", "cylinder". False, drawing nothing, for a kind
    // the context has no fill of.
    virtual bool GradientFill(const std::string& kind, const PColor& a, const PColor& b) const;
    virtual bool GradientFill(DC* dc, const std::string& kind, const PColor& a,
                              const PColor& b) const;
    // Rows of one pixel, alternately in b and a, b first. The port forms leave the pen's
    // colour (and the diagonal its size) as they set it.
    virtual void LineFill(const PColor& a, const PColor& b) const;
    virtual void LineFill(DC* dc, const PColor& a, const PColor& b) const;
    // From a at the top to b at the bottom.
    virtual void PlainGradient(const PColor& a, const PColor& b) const;
    virtual void PlainGradient(DC* dc, const PColor& a, const PColor& b) const;
    virtual void RadialGradient(DC* dc, const PColor& a, const PColor& b) const;
    // a at the top and bottom, b at mid-height.
    virtual void CylinderGradient(const PColor& a, const PColor& b) const;
    virtual void CylinderGradient(DC* dc, const PColor& a, const PColor& b) const;
    // From a at the top left to b at the bottom right.
    virtual void DiagonalGradient(const PColor& a, const PColor& b) const;
    virtual void DiagonalGradient(DC* dc, const PColor& a, const PColor& b) const;
    // From the current port's local coordinates to global ones.
    virtual void LocalToGlobal();
    // "Rect[ left top right bottom]"
    virtual std::string ToString() const;
    virtual CGRect AsCGRect() const;
    // Narrows the clip of a context; the caller restores it through the context's state.
    virtual void Clip(DC* dc) const;
    virtual Rect* GetMacRect() { return &mRect; }
    virtual const Rect* GetMacRect() const { return &mRect; }

    static const std::string kRectangleTag;
    static const std::string kEndTag;
    static SRectImpl* impl;

protected:
    Rect mRect;
};

// What a rectangle needs of the platform.
class SRectImpl {
public:
    virtual void Inset(SRect& r, int dx, int dy) = 0;
    virtual void Offset(SRect& r, int dx, int dy) = 0;
    virtual bool IsEmpty(const SRect& r) = 0;
    virtual SRect Union(const SRect& a, const SRect& b) = 0;
    virtual SRect Intersection(const SRect& a, const SRect& b) = 0;
    virtual void Frame(const SRect& r) = 0;
    virtual void Paint(const SRect& r) = 0;
    // Paints in the foreground colour blended at the grey weight `level`.
    virtual void PaintTransparent(unsigned long level, const SRect& r) = 0;
    virtual void Invert(const SRect& r) = 0;
    virtual void Erase(const SRect& r) = 0;
    virtual void PaintRounded(const SRect& r, int radius) = 0;
    virtual void FrameRounded(const SRect& r, int radius) = 0;
    virtual void ClipRounded(const SRect& r, int radius, StClipRgnState& state) = 0;
    virtual void PaintRounded(DC* dc, const SRect& r, int radius) = 0;
    virtual void FrameRounded(DC* dc, const SRect& r, int radius) = 0;
    virtual void ClipRounded(DC* dc, const SRect& r, int radius) = 0;
    virtual void ClipOval(const SRect& r, StClipRgnState& state) = 0;
    virtual void ClipOval(DC* dc, const SRect& r) = 0;
    virtual void ClipDiamond(const SRect& r, StClipRgnState& state) = 0;
    virtual void ClipLeftTag(const SRect& r, StClipRgnState& state) = 0;
    virtual void ClipLeftTag(DC* dc, const SRect& r) = 0;
    virtual void FrameLeftTag(DC* dc, const SRect& r) = 0;
    virtual void PaintLeftTag(DC* dc, const SRect& r) = 0;
    virtual void ClipRightTag(const SRect& r, StClipRgnState& state) = 0;
    virtual void FrameOval(const SRect& r) = 0;
    virtual void FrameOval(DC* dc, const SRect& r) = 0;
    virtual void PaintOval(const SRect& r) = 0;
    virtual void PaintOval(DC* dc, const SRect& r) = 0;
    virtual void EraseOval(const SRect& r) = 0;
    virtual void FrameDiamond(DC* dc, const SRect& r) = 0;
    virtual void PaintDiamond(DC* dc, const SRect& r) = 0;
    virtual void ClipDiamond(DC* dc, const SRect& r) = 0;
    virtual bool PtInRect(SPoint p, const SRect& r) = 0;
    virtual void DrawString(const std::string& text, int just, const SRect& r) = 0;
    virtual int NeededHeight(DC* dc, const UnicodeString& text, const SRect& r) = 0;
    virtual void DrawTruncatedString(const std::string& text, int just, const SRect& r) = 0;
    virtual void DrawString(DC* dc, const std::string& text, int just, const SRect& r) = 0;
    virtual void DrawString(DC* dc, const UnicodeString& text, int just, const SRect& r,
                            OpaqueATSUStyle* style) = 0;
    virtual void DrawString(DC* dc, const std::string& text, OpaqueATSUStyle* style,
                            const SRect& r) = 0;
    virtual void DrawTruncatedString(DC* dc, const std::string& text, int just, const SRect& r) = 0;
    virtual void DrawTruncatedString(DC* dc, const UnicodeString& text, int just,
                                     const SRect& r) = 0;
    virtual int MeasureString(DC* dc, const UnicodeString& text) = 0;
    // The outlines as the context's path, in device space.
    virtual void RoundedPath(DC* dc, const SRect& r, int radius) = 0;
    virtual void OvalPath(DC* dc, const SRect& r) = 0;
    virtual void DiamondPath(DC* dc, const SRect& r) = 0;
    virtual void LeftTagPath(DC* dc, const SRect& r) = 0;
};
