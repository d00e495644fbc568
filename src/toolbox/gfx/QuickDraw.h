#pragma once
// The current drawing port and its pen: integer pixels, pen size and transfer mode, no
// anti-aliasing, drawn straight into the port's canvas. Coordinates are the port's local ones;
// a port with no canvas, or no current port at all, draws nothing.

#include "toolbox/framework/MacTypes.h"
#include "toolbox/gfx/Region.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

typedef struct _cairo cairo_t;

namespace toolbox {
class Canvas;
struct FontSpec;
} // namespace toolbox

// Transfer modes of the pen.
enum : SInt16 {
    srcCopy = 0,
    srcOr = 1,
    srcXor = 2,
    srcBic = 3,
    patCopy = 8,
    patOr = 9,
    patXor = 10,
    patBic = 11,
    blend = 32,
};

// Text faces.
enum : SInt16 {
    normal = 0,
    bold = 1,
    italic = 2,
    underline = 4,
};

// Text rendering flags of the ports.
enum : UInt32 {
    kQDUseTrueTypeScalerGlyphs = 1,
    kQDUseCGTextRendering = 2,
    kQDUseCGTextMetrics = 4,
};

struct PenState {
    Point pnLoc;
    Point pnSize{1, 1};
    SInt16 pnMode = patCopy;
};

using Style = UInt8;

// A font, face, size and colour in one record.
struct TextStyle {
    SInt16 tsFont = 0;
    Style tsFace = 0;
    SInt16 tsSize = 0;
    RGBColor tsColor;
};

struct FontInfo {
    SInt16 ascent = 0;
    SInt16 descent = 0;
    SInt16 widMax = 0;
    SInt16 leading = 0;
};

using RgnHandle = toolbox::Region*;
using PicHandle = Handle;

class GrafPort {
public:
    // A port over a canvas whose top-left pixel lies at `globalOrigin` on the screen.
    explicit GrafPort(std::shared_ptr<toolbox::Canvas> canvas, Point globalOrigin = {});
    GrafPort(const GrafPort&) = delete;
    GrafPort& operator=(const GrafPort&) = delete;
    ~GrafPort();

    toolbox::Canvas* GetCanvas() const { return mCanvas.get(); }
    const std::shared_ptr<toolbox::Canvas>& SharedCanvas() const { return mCanvas; }
    // The canvas in local coordinates.
    Rect portRect;
    Point globalOrigin;
    toolbox::Region clip;
    PenState pen;
    bool penHidden = false;
    RGBColor foreColor{0, 0, 0};
    RGBColor backColor{0xFFFF, 0xFFFF, 0xFFFF};
    RGBColor opColor{0, 0, 0};
    SInt16 txFont = 0;
    SInt16 txFace = 0;
    SInt16 txSize = 0;     // 0: the default size
    SInt16 txMode = srcOr; // srcXor inverts what the glyphs cover
    UInt32 textFlags = 0;

    // What lines and frames add while a region or polygon is being recorded.
    std::optional<std::vector<toolbox::Region::Edge>> recording;
    std::optional<std::vector<Point>> polygon;

private:
    std::shared_ptr<toolbox::Canvas> mCanvas;
};

using GrafPtr = GrafPort*;
using CGrafPtr = GrafPort*;

void SetPort(GrafPtr port);
void GetPort(GrafPtr* port);
GrafPtr GetQDPort(); // the current port, or null
// Keeps the owner's port at that size (at least 1 by 1): made white on first use, and made
// anew, blank, when the size changed; a port that was current is current no more.
GrafPtr KeepPortSized(std::unique_ptr<GrafPort>& port, int width, int height);

// Keeps the current port for a scope.
class StGrafPortSaver {
public:
    StGrafPortSaver() { GetPort(&mSaved); }
    explicit StGrafPortSaver(GrafPtr port) : StGrafPortSaver() { SetPort(port); }
    ~StGrafPortSaver() { SetPort(mSaved); }
    StGrafPortSaver(const StGrafPortSaver&) = delete;
    StGrafPortSaver& operator=(const StGrafPortSaver&) = delete;

private:
    GrafPtr mSaved = nullptr;
};

// Keeps the current port's foreground and background colours for a scope.
class StColorState {
public:
    StColorState();
    ~StColorState();
    StColorState(const StColorState&) = delete;
    StColorState& operator=(const StColorState&) = delete;

private:
    GrafPtr mPort = nullptr;
    RGBColor mFore;
    RGBColor mBack;
};

// Keeps the current port's pen for a scope.
class StPenState {
public:
    StPenState();
    ~StPenState();
    StPenState(const StPenState&) = delete;
    StPenState& operator=(const StPenState&) = delete;

private:
    GrafPtr mPort = nullptr;
    PenState mPen;
};

// Keeps the current port's text font, face, size and mode for a scope.
class StTextState {
public:
    StTextState();
    ~StTextState();
    StTextState(const StTextState&) = delete;
    StTextState& operator=(const StTextState&) = delete;

private:
    GrafPtr mPort = nullptr;
    SInt16 mFont = 0, mFace = 0, mSize = 0, mMode = srcOr;
};

// Rectangle arithmetic.
void SetRect(Rect* r, SInt16 left, SInt16 top, SInt16 right, SInt16 bottom);
void InsetRect(Rect* r, SInt16 dh, SInt16 dv);
void OffsetRect(Rect* r, SInt16 dh, SInt16 dv);
bool EmptyRect(const Rect* r);
void UnionRect(const Rect* a, const Rect* b, Rect* out);
bool SectRect(const Rect* a, const Rect* b, Rect* out); // false and all zero when apart
bool PtInRect(Point p, const Rect* r);

// Colours and pen.
void RGBForeColor(const RGBColor* c);
void RGBBackColor(const RGBColor* c);
void GetForeColor(RGBColor* c);
void GetBackColor(RGBColor* c);
void OpColor(const RGBColor* c);
void PenMode(SInt16 mode);
void PenSize(SInt16 width, SInt16 height);
void PenNormal();
void GetPenState(PenState* state);
void SetPenState(const PenState* state);
void GetPen(Point* p);
void HidePen();
void ShowPen();

// Lines and rectangles.
void MoveTo(SInt16 h, SInt16 v);
void LineTo(SInt16 h, SInt16 v);
void FrameRect(const Rect* r);
void PaintRect(const Rect* r);
void EraseRect(const Rect* r);
void InvertRect(const Rect* r);

// Rounded rectangles (corners of quarter ovals ovalWidth by ovalHeight) and ovals. The
// frames outline the region being recorded, as lines do.
void FrameRoundRect(const Rect* r, SInt16 ovalWidth, SInt16 ovalHeight);
void PaintRoundRect(const Rect* r, SInt16 ovalWidth, SInt16 ovalHeight);
void FrameOval(const Rect* r);
void PaintOval(const Rect* r);
void EraseOval(const Rect* r);

// Coordinates.
void SetOrigin(SInt16 h, SInt16 v);
void LocalToGlobal(Point* p);
void GlobalToLocal(Point* p);
void GetMouse(Point* p); // in the current port's local coordinates

// Regions.
RgnHandle NewRgn();
void DisposeRgn(RgnHandle rgn);
void RectRgn(RgnHandle rgn, const Rect* r);
void OpenRgn(); // lines and frames from here on outline the region, drawing nothing
void CloseRgn(RgnHandle into);
void SectRgn(RgnHandle a, RgnHandle b, RgnHandle out);
bool PtInRgn(Point p, RgnHandle rgn);
bool EmptyRgn(RgnHandle rgn);
void PaintRgn(RgnHandle rgn);
void ClipRect(const Rect* r);
void GetClip(RgnHandle into);
void SetClip(RgnHandle from);

// Polygons: the vertices of the lines drawn between OpenPoly and ClosePoly.
struct Polygon {
    std::vector<Point> points;
};
using PolyHandle = Polygon*;
PolyHandle OpenPoly();
void ClosePoly();
void PaintPoly(PolyHandle poly);
void KillPoly(PolyHandle poly);

// Text, in 8-bit Mac Roman, at the pen, which it moves to the end of the text.
void TextFont(SInt16 font);
void TextFace(SInt16 face);
void TextSize(SInt16 size);
void TextMode(SInt16 mode);
void GetFontInfo(FontInfo* info);
SInt16 TextWidth(const void* text, SInt16 first, SInt16 count);
void DrawText(const void* text, SInt16 first, SInt16 count);
UInt32 QDSwapTextFlags(UInt32 flags);
// The system font family and size that menus and controls draw in (0 and 12 at first).
SInt16 LMGetSysFontFam();
void LMSetSysFontFam(SInt16 family);
SInt16 LMGetSysFontSize();
void LMSetSysFontSize(SInt16 size);

// Copies the source rectangle of one port's pixels into the destination rectangle of
// another, scaled to fit and clipped as the destination clips. Source copy is the only
// transfer mode; a mask region limits what is copied, in destination coordinates.
void CopyBits(GrafPtr source, GrafPtr destination, const Rect* sourceRect,
              const Rect* destinationRect, SInt16 mode, RgnHandle mask);

// Pictures: a block that opens with its size and frame, big-endian. A picture that holds an
// image it can decode is drawn scaled into the rectangle; any other is drawn as a frame of
// its own size at the rectangle's top left.
void DrawPicture(PicHandle picture, const Rect* destination);
// The frame a picture's header gives; false when the block is too short to have one.
bool GetPictureFrame(PicHandle picture, Rect* frame);

namespace toolbox {
// The pixels an operation of the port covers, after its clip, in local coordinates.
Region PortDrawableArea(const GrafPort& port);
// Clips cairo drawing on the port's canvas to what the port's clip leaves drawable: a context
// made over a port draws no more than the port's own operations would, inside an update only
// the area being updated.
void ClipToPort(cairo_t* cr, const GrafPort& port);
// Runs cairo drawing on the port's canvas in local coordinates, clipped as the port clips;
// nothing for a port without a canvas or with its pen hidden.
void DrawOnPort(GrafPort& port, const std::function<void(cairo_t*)>& draw);
// The port's font, face and size.
FontSpec PortFontSpec(const GrafPort& port);
// The pixels whose centres lie in the rounded rectangle; a corner oval wider or taller than
// the rectangle is taken at the rectangle's size.
Region RoundRectRegion(const Rect& r, int ovalWidth, int ovalHeight);
} // namespace toolbox

// Keeps the current port's clip for a scope.
class StClipRgnState {
public:
    StClipRgnState();
    // Also narrows the clip to the rectangle for the scope.
    explicit StClipRgnState(const Rect& clip);
    ~StClipRgnState();
    StClipRgnState(const StClipRgnState&) = delete;
    StClipRgnState& operator=(const StClipRgnState&) = delete;

    // Intersects the current port's clip with the region.
    static void SectWithCurrent(RgnHandle region);

private:
    GrafPtr mPort;
    toolbox::Region mSaved;
};
