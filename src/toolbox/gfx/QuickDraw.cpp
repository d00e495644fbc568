/*
 * Implements a port-based drawing interface in which free functions act on one shared current
 * port, sCurrent, set by SetPort. Shapes are turned into Regions in local coordinates; Apply cuts
 * them to the port's drawable area and writes canvas pixels directly. Text, pictures and CopyBits
 * mostly go through DrawOnPort instead, which gives cairo the same clip and local coordinates.
 * Between OpenRgn and CloseRgn, or OpenPoly and ClosePoly, lines are collected in the port instead
 * of being painted. The scope classes save a piece of port state and put it back on destruction.
 */
#include "toolbox/gfx/QuickDraw.h"

#include "toolbox/display/Display.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/FontCatalog.h"
#include "toolbox/gfx/MacRomanText.h"
#include "toolbox/gfx/PictureImage.h"
#include "toolbox/gfx/TextLayout.h"
#include "toolbox/sys/Memory.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>

using toolbox::Canvas;
using toolbox::Region;

namespace {

// A borrowed pointer: the port belongs to whoever made it, and ~GrafPort clears this when the
// current port goes away. Null is a normal state that the drawing calls check for.
GrafPtr sCurrent = nullptr;

// The clip a new port starts with. It limits nothing in practice, because PortDrawableArea also
// intersects with portRect.
constexpr Rect kWideOpen{-32767, -32767, 32767, 32767};

// Keeps the high byte of each 16-bit component, so 0x8000 becomes 128 and 0xFFFF becomes 255. The
// result is opaque.
toolbox::RGBA8 ToPixel(const RGBColor& c) {
    return {UInt8(c.red >> 8), UInt8(c.green >> 8), UInt8(c.blue >> 8), 255};
}

// Applies the port's transfer mode to every pixel of the area.
void Apply(GrafPort& port, const Region& shape, SInt16 mode, const RGBColor& colour) {
    Canvas* canvas = port.GetCanvas();
    if (!canvas || port.penHidden)
        return;
    // The shape is cut to the drawable area before any pixel is touched, and this is what keeps
    // the row indexing below within the port's rectangle.
    const Region area = toolbox::PortDrawableArea(port).Intersect(shape);
    if (area.IsEmpty())
        return;
    const std::uint32_t fore = Canvas::Pack(ToPixel(colour));
    const std::uint32_t back = Canvas::Pack(ToPixel(port.backColor));
    // For blend, opColor is a weight per channel: 0xFFFF takes the foreground entirely and 0
    // leaves the destination alone.
    const double w[3] = {port.opColor.red / 65535.0, port.opColor.green / 65535.0,
                         port.opColor.blue / 65535.0};
    // Alpha has no weight of its own, so it uses the average of the three and moves the
    // destination's alpha towards 255.
    const double wAlpha = (w[0] + w[1] + w[2]) / 3;
    auto mix = [&](std::uint32_t dst) {
        std::uint32_t out = 0;
        for (int c = 0; c < 3; ++c) {
            // Red sits at bit 16, green at 8 and blue at 0. With a weight of 0x8000, foreground
            // 255 over destination 0 gives about 127.502, which rounds to 128.
            const int shift = 16 - 8 * c;
            const double s = double((fore >> shift) & 0xFF), d = double((dst >> shift) & 0xFF);
            out |= std::uint32_t(std::lround(s * w[c] + d * (1 - w[c]))) << shift;
        }
        const double a = 255 * wAlpha + double(dst >> 24) * (1 - wAlpha);
        return out | (std::uint32_t(std::lround(a)) << 24);
    };
    // Local coordinates to canvas pixels: with portRect.left at 10, local column 15 is canvas
    // column 5.
    const int dx = -port.portRect.left, dy = -port.portRect.top;
    // The rows are written between BeginDirect and EndDirect, so an early exit added to the loops
    // must still reach EndDirect.
    canvas->BeginDirect();
    for (const Region::Band& band : area.Bands())
        for (SInt32 y = band.top; y < band.bottom; ++y) {
            std::uint32_t* row = canvas->Row(y + dy);
            for (const Region::Span& span : band.spans)
                for (SInt32 x = span.first; x < span.second; ++x) {
                    std::uint32_t& p = row[x + dx];
                    switch (mode) {
                    case srcXor:
                    case patXor: {
                        // Inverts each channel against the pixel's own alpha rather than 255,
                        // which keeps colour values from exceeding alpha. At alpha 255, 0x30
                        // becomes 0xCF, and a second pass restores it. The colour passed in is not
                        // used.
                        const std::uint32_t a = p >> 24;
                        p = (a << 24) | ((a - ((p >> 16) & 0xFF)) << 16) |
                            ((a - ((p >> 8) & 0xFF)) << 8) | (a - (p & 0xFF));
                        break;
                    }
                    // Clearing a solid shape leaves the port's background colour, whatever the
                    // pen's colour is.
                    case srcBic:
                    case patBic:
                        p = back;
                        break;
                    case blend:
                        p = mix(p);
                        break;
                    default: // copy and or: a solid pen sets its colour
                        p = fore;
                        break;
                    }
                }
        }
    canvas->EndDirect();
}

// Paints with the current port's pen mode and foreground colour. It does not look at recording, so
// callers that must stay silent while a region is open test that first.
void PaintShape(const Region& shape) {
    if (sCurrent)
        Apply(*sCurrent, shape, sCurrent->pen.pnMode, sCurrent->foreColor);
}

// Does nothing unless a region is being recorded. Coordinates are kept as doubles because
// Region::Edge takes them, though the callers pass whole pixels.
void AddEdge(GrafPort& port, double x0, double y0, double x1, double y1) {
    if (port.recording)
        port.recording->push_back({x0, y0, x1, y1});
}

// The pixels the pen covers as it moves from a to b: its rectangle, hanging below and to the
// right of each point of the line.
Region PenStroke(Point a, Point b, Point size) {
    // A pen without width or height covers nothing, and the early return also keeps the row count
    // below positive.
    if (size.h <= 0 || size.v <= 0)
        return {};
    // A straight horizontal or vertical stroke is one rectangle. From h 2 to h 6 with a 1 by 1 pen
    // it spans 2 to 7, so both end points are painted.
    if (a.v == b.v || a.h == b.h) {
        const Rect r{std::min(a.v, b.v), std::min(a.h, b.h), SInt16(std::max(a.v, b.v) + size.v),
                     SInt16(std::max(a.h, b.h) + size.h)};
        return Region::FromRect(r);
    }
    const int top = std::min(a.v, b.v);
    const int rows = std::abs(b.v - a.v) + size.v;
    // Starts each row as an inverted span so that the first min and max set it. The walk moves at
    // most one row per step, so no row keeps these starting values.
    std::vector<Region::Span> spans(std::size_t(rows), {INT32_MAX, INT32_MIN});
    int x = a.h, y = a.v;
    const int dx = std::abs(b.h - a.h), sx = a.h < b.h ? 1 : -1;
    const int dy = -std::abs(b.v - a.v), sy = a.v < b.v ? 1 : -1;
    // Bresenham's line walk, where dy is held negative and err tells which axis to step. From
    // (0,0) to (2,1) in h,v order it visits (0,0), (1,1), (2,1), so a 1 by 1 pen gives row 0 the
    // span 0 to 1 and row 1 the span 1 to 3.
    int err = dx + dy;
    for (;;) {
        // Stamps the whole pen at this point by widening the span of each row it hangs over. One
        // span per row is enough because the points of a line on a row are contiguous.
        for (int r = 0; r < size.v; ++r) {
            Region::Span& s = spans[std::size_t(y - top + r)];
            s.first = std::min(s.first, x);
            s.second = std::max(s.second, x + size.h);
        }
        // Tested after stamping, so the end point is included.
        if (x == b.h && y == b.v)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    return Region::FromRows(top, spans);
}

// Reads n bytes, most significant first. The result is unsigned, and callers wanting a signed
// value cast it down themselves.
std::uint32_t ReadBig(const unsigned char* p, int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v = (v << 8) | p[i];
    return v;
}

} // namespace

GrafPort::GrafPort(std::shared_ptr<toolbox::Canvas> canvas, Point origin)
    : globalOrigin(origin), clip(Region::FromRect(kWideOpen)), mCanvas(std::move(canvas)) {
    // Reads mCanvas, since the canvas parameter has already been moved from. Without a canvas
    // portRect is empty, and so is the drawable area.
    portRect =
        Rect{0, 0, SInt16(mCanvas ? mCanvas->Height() : 0), SInt16(mCanvas ? mCanvas->Width() : 0)};
}

GrafPort::~GrafPort() {
    if (sCurrent == this)
        sCurrent = nullptr;
}

namespace toolbox {
Region PortDrawableArea(const GrafPort& port) {
    return Region::FromRect(port.portRect).Intersect(port.clip);
}

// Narrows the clip the context already has, and leaves its matrix and current path as they were.
// An empty drawable area adds no rectangles, and clipping to an empty path shuts out all drawing.
void ClipToPort(cairo_t* cr, const GrafPort& port) {
    const Region area = PortDrawableArea(port);
    // In the canvas's pixels, whatever the user space; the path being built is kept.
    cairo_path_t* path = cairo_copy_path(cr);
    // cairo_copy_path gives user-space coordinates, so the saved matrix must be back in place
    // before the path is appended, or the path would land elsewhere.
    cairo_matrix_t user;
    cairo_get_matrix(cr, &user);
    cairo_identity_matrix(cr);
    // Drops the caller's path first; otherwise it would become part of the clip.
    cairo_new_path(cr);
    for (const Region::Band& band : area.Bands())
        for (const Region::Span& s : band.spans)
            cairo_rectangle(cr, s.first - port.portRect.left, band.top - port.portRect.top,
                            s.second - s.first, band.bottom - band.top);
    cairo_clip(cr);
    cairo_set_matrix(cr, &user);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
}

void DrawOnPort(GrafPort& port, const std::function<void(cairo_t*)>& draw) {
    Canvas* canvas = port.GetCanvas();
    if (!canvas || port.penHidden || PortDrawableArea(port).IsEmpty())
        return;
    cairo_t* cr = cairo_create(canvas->Surface());
    // The clip is set in canvas pixels, and only then is the origin moved so that the callback can
    // use local coordinates.
    ClipToPort(cr, port);
    cairo_translate(cr, -port.portRect.left, -port.portRect.top);
    // Runs before this function returns, so callbacks may capture locals by reference. The context
    // is destroyed straight afterwards and must not be kept.
    draw(cr);
    cairo_destroy(cr);
}

FontSpec PortFontSpec(const GrafPort& port) {
    FontSpec spec;
    // An unknown font number yields an empty name and falls back to the system family.
    spec.family = toolbox::FontCatalog::Get().FamilyName(port.txFont);
    if (spec.family.empty())
        spec.family = toolbox::FontCatalog::kSystemFamily;
    // The face is a set of bits: 3 is bold and italic together. Size 0 means 12 here,
    // independently of LMSetSysFontSize.
    spec.size = port.txSize == 0 ? 12 : port.txSize;
    spec.weight = (port.txFace & bold) ? 700 : 400;
    spec.italic = (port.txFace & italic) != 0;
    spec.underline = (port.txFace & underline) != 0;
    return spec;
}

} // namespace toolbox

void SetPort(GrafPtr port) { sCurrent = port; }
void GetPort(GrafPtr* port) { *port = sCurrent; }
GrafPtr GetQDPort() { return sCurrent; }

// The port may be replaced, so callers should use the returned pointer and not one kept from
// before. An existing port must have a canvas, as its size is compared. After a replacement the
// caller has to call SetPort again to draw into it.
GrafPtr KeepPortSized(std::unique_ptr<GrafPort>& port, int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (port && (port->GetCanvas()->Width() != width || port->GetCanvas()->Height() != height)) {
        // Clearing only when this port is current leaves another port's selection undisturbed.
        if (sCurrent == port.get())
            sCurrent = nullptr;
        port.reset();
    }
    if (!port) {
        auto canvas = std::make_shared<toolbox::Canvas>(width, height);
        canvas->Clear({255, 255, 255, 255});
        port = std::make_unique<GrafPort>(std::move(canvas));
    }
    return port.get();
}

void SetRect(Rect* r, SInt16 left, SInt16 top, SInt16 right, SInt16 bottom) {
    *r = Rect{top, left, bottom, right};
}

// Computes in int and then tests the result: a width of 10 inset by 4 leaves 2, while inset by 5
// leaves 0 and gives the all-zero rectangle. Negative amounts grow the rectangle.
void InsetRect(Rect* r, SInt16 dh, SInt16 dv) {
    const int left = r->left + dh, right = r->right - dh;
    const int top = r->top + dv, bottom = r->bottom - dv;
    if (right - left < 1 || bottom - top < 1)
        *r = Rect{};
    else
        *r = Rect{SInt16(top), SInt16(left), SInt16(bottom), SInt16(right)};
}

void OffsetRect(Rect* r, SInt16 dh, SInt16 dv) {
    r->left = SInt16(r->left + dh);
    r->right = SInt16(r->right + dh);
    r->top = SInt16(r->top + dv);
    r->bottom = SInt16(r->bottom + dv);
}

// A rectangle with inverted edges counts as empty too.
bool EmptyRect(const Rect* r) { return r->bottom <= r->top || r->right <= r->left; }

// Takes plain minima and maxima without testing for emptiness, so an all-zero rectangle stretches
// the result to include the origin.
void UnionRect(const Rect* a, const Rect* b, Rect* out) {
    *out = Rect{std::min(a->top, b->top), std::min(a->left, b->left),
                std::max(a->bottom, b->bottom), std::max(a->right, b->right)};
}

bool SectRect(const Rect* a, const Rect* b, Rect* out) {
    // Built in a local first, so out may be the same rectangle as a or b. Rectangles that only
    // share an edge count as apart.
    const Rect r{std::max(a->top, b->top), std::max(a->left, b->left),
                 std::min(a->bottom, b->bottom), std::min(a->right, b->right)};
    if (EmptyRect(&r)) {
        *out = Rect{};
        return false;
    }
    *out = r;
    return true;
}

// The right and bottom edges are outside, matching how rectangles are painted.
bool PtInRect(Point p, const Rect* r) {
    return p.h >= r->left && p.h < r->right && p.v >= r->top && p.v < r->bottom;
}

void RGBForeColor(const RGBColor* c) {
    if (sCurrent)
        sCurrent->foreColor = *c;
}
void RGBBackColor(const RGBColor* c) {
    if (sCurrent)
        sCurrent->backColor = *c;
}
void GetForeColor(RGBColor* c) { *c = sCurrent ? sCurrent->foreColor : RGBColor{0, 0, 0}; }
void GetBackColor(RGBColor* c) {
    *c = sCurrent ? sCurrent->backColor : RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
}
// Remembers the port as well as its colours, and that port must still exist when the scope ends.
// With no current port, the destructor's calls do nothing.
StColorState::StColorState() {
    GetPort(&mPort);
    GetForeColor(&mFore);
    GetBackColor(&mBack);
}

StColorState::~StColorState() {
    // The colours go back to the port they came from, whichever is current now.
    StGrafPortSaver saver(mPort);
    RGBForeColor(&mFore);
    RGBBackColor(&mBack);
}

StPenState::StPenState() {
    GetPort(&mPort);
    GetPenState(&mPen);
}

StPenState::~StPenState() {
    StGrafPortSaver saver(mPort);
    SetPenState(&mPen);
}

// Without a port the members keep their defaults, and the destructor's setters then have no port
// to act on.
StTextState::StTextState() : mPort(sCurrent) {
    if (mPort) {
        mFont = mPort->txFont;
        mFace = mPort->txFace;
        mSize = mPort->txSize;
        mMode = mPort->txMode;
    }
}

StTextState::~StTextState() {
    StGrafPortSaver saver(mPort);
    TextFont(mFont);
    TextFace(mFace);
    TextSize(mSize);
    TextMode(mMode);
}

void OpColor(const RGBColor* c) {
    if (sCurrent)
        sCurrent->opColor = *c;
}
void PenMode(SInt16 mode) {
    if (sCurrent)
        sCurrent->pen.pnMode = mode;
}
void PenSize(SInt16 width, SInt16 height) {
    if (sCurrent)
        sCurrent->pen.pnSize = Point{height, width};
}
// Resets size and mode but leaves the pen where it is.
void PenNormal() {
    if (sCurrent) {
        sCurrent->pen.pnSize = Point{1, 1};
        sCurrent->pen.pnMode = patCopy;
    }
}
void GetPenState(PenState* state) { *state = sCurrent ? sCurrent->pen : PenState{}; }
void SetPenState(const PenState* state) {
    if (sCurrent)
        sCurrent->pen = *state;
}
void GetPen(Point* p) { *p = sCurrent ? sCurrent->pen.pnLoc : Point{}; }
void HidePen() {
    if (sCurrent)
        sCurrent->penHidden = true;
}
void ShowPen() {
    if (sCurrent)
        sCurrent->penHidden = false;
}

void MoveTo(SInt16 h, SInt16 v) {
    if (sCurrent)
        sCurrent->pen.pnLoc = Point{v, h};
}

// The pen moves first and in every case, even when the line is collected or the pen is hidden. An
// open polygon takes the line ahead of an open region.
void LineTo(SInt16 h, SInt16 v) {
    if (!sCurrent)
        return;
    GrafPort& port = *sCurrent;
    const Point from = port.pen.pnLoc, to{v, h};
    port.pen.pnLoc = to;
    if (port.polygon) {
        // The first line also supplies its starting point, so the MoveTo before it becomes vertex
        // 0. Later lines add only their end; a MoveTo between them adds no vertex.
        if (port.polygon->empty())
            port.polygon->push_back(from);
        port.polygon->push_back(to);
        return;
    }
    if (port.recording) {
        AddEdge(port, from.h, from.v, to.h, to.v);
        return;
    }
    PaintShape(PenStroke(from, to, port.pen.pnSize));
}

void FrameRect(const Rect* r) {
    if (!sCurrent || EmptyRect(r))
        return;
    GrafPort& port = *sCurrent;
    // The recorded outline follows the rectangle's edges and ignores the pen size.
    if (port.recording) {
        AddEdge(port, r->left, r->top, r->right, r->top);
        AddEdge(port, r->right, r->top, r->right, r->bottom);
        AddEdge(port, r->right, r->bottom, r->left, r->bottom);
        AddEdge(port, r->left, r->bottom, r->left, r->top);
        return;
    }
    const Region outer = Region::FromRect(*r);
    const Rect inner{SInt16(r->top + port.pen.pnSize.v), SInt16(r->left + port.pen.pnSize.h),
                     SInt16(r->bottom - port.pen.pnSize.v), SInt16(r->right - port.pen.pnSize.h)};
    // The inner part is cut to the outer one so that Xor removes it and adds nothing outside. A 10
    // by 10 rectangle with a 1 by 1 pen leaves 100 - 64 = 36 pixels.
    PaintShape(outer.Xor(Region::FromRect(inner).Intersect(outer)));
}

void PaintRect(const Rect* r) {
    if (sCurrent && !sCurrent->recording)
        PaintShape(Region::FromRect(*r));
}

// Uses copy mode with the background colour, so neither the pen mode nor the foreground matters.
void EraseRect(const Rect* r) {
    if (sCurrent && !sCurrent->recording)
        Apply(*sCurrent, Region::FromRect(*r), srcCopy, sCurrent->backColor);
}

void InvertRect(const Rect* r) {
    if (sCurrent && !sCurrent->recording)
        Apply(*sCurrent, Region::FromRect(*r), srcXor, sCurrent->foreColor);
}

namespace toolbox {
Region RoundRectRegion(const Rect& r, int ovalWidth, int ovalHeight) {
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0)
        return {};
    // The oval is limited to the rectangle and halved into radii. The clamp needs w and h to be
    // positive, which the return above ensures.
    const double rx = std::clamp(ovalWidth, 0, w) / 2.0, ry = std::clamp(ovalHeight, 0, h) / 2.0;
    std::vector<Region::Span> rows(static_cast<std::size_t>(h));
    for (int i = 0; i < h; ++i) {
        // Works from the row's centre. dy is how far that lies into the top or bottom corner zone,
        // and stays 0 for the straight part between.
        const double cy = r.top + i + 0.5;
        double dy = 0;
        if (cy < r.top + ry)
            dy = r.top + ry - cy;
        else if (cy > r.bottom - ry)
            dy = cy - (r.bottom - ry);
        // How far the ellipse pulls the side in at this height; the max guards the root against
        // rounding below zero. For a 4 by 4 oval, row 0 has dy 1.5 and inset about 0.68.
        const double inset =
            ry > 0 ? rx - rx * std::sqrt(std::max(0.0, 1 - (dy / ry) * (dy / ry))) : 0;
        // Pixel x has its centre at x + 0.5, hence the half steps; the + 1 makes the end
        // exclusive. In the 4 by 4 oval, row 0 becomes 1 to 3 and row 1 becomes 0 to 4.
        rows[std::size_t(i)] = {SInt32(std::ceil(r.left + inset - 0.5)),
                                SInt32(std::floor(r.right - inset - 0.5)) + 1};
    }
    return Region::FromRows(r.top, rows);
}
} // namespace toolbox

namespace {

// The region's rows as edges of the outline being recorded.
void RecordRegion(GrafPort& port, const Region& shape) {
    for (const Region::Band& band : shape.Bands())
        for (const Region::Span& s : band.spans) {
            AddEdge(port, s.first, band.top, s.first, band.bottom);
            AddEdge(port, s.second, band.top, s.second, band.bottom);
        }
}

// Shared by round rectangles and ovals; an oval is the case where the corner size equals the
// rectangle's size.
void FrameRounded(const Rect* r, int ovalWidth, int ovalHeight) {
    if (!sCurrent || EmptyRect(r))
        return;
    GrafPort& port = *sCurrent;
    const Region outer = toolbox::RoundRectRegion(*r, ovalWidth, ovalHeight);
    if (port.recording) {
        RecordRegion(port, outer);
        return;
    }
    const Point pen = port.pen.pnSize;
    const Rect inside{SInt16(r->top + pen.v), SInt16(r->left + pen.h), SInt16(r->bottom - pen.v),
                      SInt16(r->right - pen.h)};
    // The corner ovals shrink by the pen on both sides so that the ring follows the curve. Sizes
    // that go negative are clamped to 0 and give square inner corners.
    const Region inner =
        toolbox::RoundRectRegion(inside, ovalWidth - 2 * pen.h, ovalHeight - 2 * pen.v);
    PaintShape(outer.Xor(inner.Intersect(outer)));
}

} // namespace

void FrameRoundRect(const Rect* r, SInt16 ovalWidth, SInt16 ovalHeight) {
    FrameRounded(r, ovalWidth, ovalHeight);
}

void PaintRoundRect(const Rect* r, SInt16 ovalWidth, SInt16 ovalHeight) {
    if (sCurrent && !sCurrent->recording)
        PaintShape(toolbox::RoundRectRegion(*r, ovalWidth, ovalHeight));
}

void FrameOval(const Rect* r) { FrameRounded(r, r->right - r->left, r->bottom - r->top); }

void PaintOval(const Rect* r) {
    if (sCurrent && !sCurrent->recording)
        PaintShape(toolbox::RoundRectRegion(*r, r->right - r->left, r->bottom - r->top));
}

void EraseOval(const Rect* r) {
    if (sCurrent && !sCurrent->recording)
        Apply(*sCurrent, toolbox::RoundRectRegion(*r, r->right - r->left, r->bottom - r->top),
              srcCopy, sCurrent->backColor);
}

// Copies the clip in the local coordinates of this moment, so the origin should be the same again
// when the copy is put back.
StClipRgnState::StClipRgnState() : mPort(sCurrent) {
    if (mPort)
        mSaved = mPort->clip;
}

StClipRgnState::StClipRgnState(const Rect& clip) : StClipRgnState() {
    Region area = Region::FromRect(clip);
    SectWithCurrent(&area);
}

StClipRgnState::~StClipRgnState() {
    // Unlike the colour, pen and text savers, this one restores only if its port is current at the
    // end of the scope. A port switch made inside the scope has to be undone first, as
    // StGrafPortSaver does.
    if (mPort && mPort == sCurrent)
        mPort->clip = mSaved;
}

void StClipRgnState::SectWithCurrent(RgnHandle region) {
    if (sCurrent)
        sCurrent->clip = sCurrent->clip.Intersect(*region);
}

void SetOrigin(SInt16 h, SInt16 v) {
    if (!sCurrent)
        return;
    GrafPort& port = *sCurrent;
    // Makes (h, v) the local coordinates of the canvas's top-left pixel. On a 100 by 50 port,
    // SetOrigin(10, 20) gives left 10, top 20, right 110, bottom 70. The clip shifts along and so
    // covers the same pixels; the pen's location keeps its numbers.
    const SInt16 dh = SInt16(h - port.portRect.left), dv = SInt16(v - port.portRect.top);
    OffsetRect(&port.portRect, dh, dv);
    port.clip.Offset(dh, dv);
}

void LocalToGlobal(Point* p) {
    if (!sCurrent)
        return;
    // Removes the local origin, then adds the port's screen position: local 15 with portRect.left
    // 10 and globalOrigin.h 300 gives 305. GlobalToLocal is the exact reverse.
    p->h = SInt16(p->h - sCurrent->portRect.left + sCurrent->globalOrigin.h);
    p->v = SInt16(p->v - sCurrent->portRect.top + sCurrent->globalOrigin.v);
}

void GlobalToLocal(Point* p) {
    if (!sCurrent)
        return;
    p->h = SInt16(p->h + sCurrent->portRect.left - sCurrent->globalOrigin.h);
    p->v = SInt16(p->v + sCurrent->portRect.top - sCurrent->globalOrigin.v);
}

void GetMouse(Point* p) {
    *p = toolbox::Display::Get().MouseLocation();
    // With no current port this changes nothing, and the point stays in screen coordinates.
    GlobalToLocal(p);
}

// The caller owns the region and gives it back with DisposeRgn.
RgnHandle NewRgn() { return new Region; }
void DisposeRgn(RgnHandle rgn) { delete rgn; }
void RectRgn(RgnHandle rgn, const Rect* r) { *rgn = Region::FromRect(*r); }

void OpenRgn() {
    // Starts an empty list, dropping edges left from a recording that was not closed.
    if (sCurrent)
        sCurrent->recording.emplace();
}

void CloseRgn(RgnHandle into) {
    // Closing without an open recording still writes a result, the empty region.
    if (!sCurrent || !sCurrent->recording) {
        *into = Region();
        return;
    }
    *into = Region::FromEdges(*sCurrent->recording);
    // Ends recording only after the edges have been used, and painting works again from here.
    sCurrent->recording.reset();
}

void SectRgn(RgnHandle a, RgnHandle b, RgnHandle out) { *out = a->Intersect(*b); }
bool PtInRgn(Point p, RgnHandle rgn) { return rgn->Contains(p.h, p.v); }
bool EmptyRgn(RgnHandle rgn) { return rgn->IsEmpty(); }
void PaintRgn(RgnHandle rgn) {
    if (sCurrent && !sCurrent->recording)
        PaintShape(*rgn);
}

void ClipRect(const Rect* r) {
    if (sCurrent)
        sCurrent->clip = Region::FromRect(*r);
}
void GetClip(RgnHandle into) { *into = sCurrent ? sCurrent->clip : Region::FromRect(kWideOpen); }
void SetClip(RgnHandle from) {
    if (sCurrent)
        sCurrent->clip = *from;
}

namespace {
// The polygon handed out by OpenPoly and still waiting for its vertices. There is one for the
// whole program, while the vertices gather in the port.
PolyHandle sOpenPoly = nullptr;
}

PolyHandle OpenPoly() {
    sOpenPoly = new Polygon;
    if (sCurrent)
        sCurrent->polygon.emplace();
    return sOpenPoly;
}

void ClosePoly() {
    if (sCurrent && sCurrent->polygon) {
        // The vertices come from the current port, so the port that was current at OpenPoly must
        // be current again here. The handle is null if the polygon was killed while open, and the
        // vertices are then dropped.
        if (sOpenPoly)
            sOpenPoly->points = std::move(*sCurrent->polygon);
        sCurrent->polygon.reset();
    }
    sOpenPoly = nullptr;
}

void PaintPoly(PolyHandle poly) {
    // Fewer than three vertices enclose no area.
    if (!poly || poly->points.size() < 3)
        return;
    std::vector<Region::Edge> edges;
    const auto& pts = poly->points;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        // The modulo joins the last vertex to the first, so the lines drawn need not return to the
        // start.
        const Point a = pts[i], b = pts[(i + 1) % pts.size()];
        edges.push_back({double(a.h), double(a.v), double(b.h), double(b.v)});
    }
    PaintShape(Region::FromEdges(edges));
}

void KillPoly(PolyHandle poly) {
    // Forgets a polygon that is still open, so that ClosePoly does not write into freed memory.
    if (poly == sOpenPoly)
        sOpenPoly = nullptr;
    delete poly;
}

void TextFont(SInt16 font) {
    if (sCurrent)
        sCurrent->txFont = font;
}
void TextFace(SInt16 face) {
    if (sCurrent)
        sCurrent->txFace = face;
}
void TextSize(SInt16 size) {
    if (sCurrent)
        sCurrent->txSize = size;
}

void TextMode(SInt16 mode) {
    if (sCurrent)
        sCurrent->txMode = mode;
}

void GetFontInfo(FontInfo* info) {
    const toolbox::FontSpec spec =
        sCurrent ? toolbox::PortFontSpec(*sCurrent) : toolbox::FontSpec{};
    const toolbox::TextMetrics m = toolbox::TextLayout::Metrics(spec);
    // Ascent, descent and widest character round up so that whole-pixel layouts leave room for the
    // glyphs; leading rounds to the nearest.
    info->ascent = SInt16(std::ceil(m.ascent));
    info->descent = SInt16(std::ceil(m.descent));
    info->leading = SInt16(std::lround(m.leading));
    info->widMax = SInt16(std::ceil(m.maxWidth));
}

SInt16 TextWidth(const void* text, SInt16 first, SInt16 count) {
    if (!text || count <= 0)
        return 0;
    // first and count are bytes of Mac Roman text, so the slice is taken before conversion; an
    // accented letter is one byte there but two in UTF-8.
    const std::string utf8 = toolbox::MacRomanToUTF8(
        std::string_view(static_cast<const char*>(text) + first, std::size_t(count)));
    const toolbox::FontSpec spec =
        sCurrent ? toolbox::PortFontSpec(*sCurrent) : toolbox::FontSpec{};
    return SInt16(std::lround(toolbox::TextLayout::Width(spec, utf8)));
}

namespace {

// The pixels that the glyphs of the text cover more than half, its baseline starting at the
// point, in local coordinates.
Region GlyphArea(const toolbox::FontSpec& spec, const std::string& utf8, Point at, bool smooth) {
    const toolbox::TextMetrics m = toolbox::TextLayout::Metrics(spec);
    // Two spare pixels on each side leave room for glyphs that reach past their metrics.
    const int above = int(std::ceil(m.ascent)) + 2, below = int(std::ceil(m.descent)) + 2;
    const int width = int(std::ceil(toolbox::TextLayout::Width(spec, utf8))) + 4;
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, above + below);
    cairo_t* cr = cairo_create(mask);
    toolbox::TextLayout::Draw(cr, spec, utf8, 2, above, smooth);
    cairo_destroy(cr);
    // Pending drawing must be flushed before the pixels are read directly. The data belongs to the
    // surface, which is therefore destroyed only after the scan.
    cairo_surface_flush(mask);
    const unsigned char* data = cairo_image_surface_get_data(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    Region area;
    for (int y = 0; y < above + below; ++y) {
        // Rows are stride bytes apart, which can be more than the width.
        const unsigned char* row = data + std::ptrdiff_t(y) * stride;
        for (int x = 0; x < width;) {
            // Coverage of 128 and above counts as inside, so 127 is left out. Each run of such
            // pixels becomes one span.
            if (row[x] <= 127) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && row[x] > 127)
                ++x;
            // Undoes the offset the text was drawn at: mask pixel (2, above) corresponds to the
            // pen position.
            const SInt32 left = at.h - 2;
            area = area.Union(Region::FromRows(at.v - above + y, {{left + start, left + x}}));
        }
    }
    cairo_surface_destroy(mask);
    return area;
}

} // namespace

void DrawText(const void* text, SInt16 first, SInt16 count) {
    if (!sCurrent || !text || count <= 0)
        return;
    GrafPort& port = *sCurrent;
    const std::string utf8 = toolbox::MacRomanToUTF8(
        std::string_view(static_cast<const char*>(text) + first, std::size_t(count)));
    const toolbox::FontSpec spec = toolbox::PortFontSpec(port);
    const Point at = port.pen.pnLoc;
    const bool smooth = (port.textFlags & kQDUseCGTextRendering) != 0;
    // Inverting needs the exact set of pixels, so the glyphs become a region for Apply. Other
    // modes draw the glyphs in the foreground colour and leave the background between them.
    if (port.txMode == srcXor || port.txMode == patXor)
        Apply(port, GlyphArea(spec, utf8, at, smooth), srcXor, port.foreColor);
    else
        toolbox::DrawOnPort(port, [&](cairo_t* cr) {
            const toolbox::RGBA8 c = ToPixel(port.foreColor);
            cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
            toolbox::TextLayout::Draw(cr, spec, utf8, at.h, at.v, smooth);
        });
    // Advances by the same rounded width that TextWidth returns for this text, even when the pen
    // is hidden.
    port.pen.pnLoc.h = SInt16(at.h + std::lround(toolbox::TextLayout::Width(spec, utf8)));
}

namespace {
// Plain stored values for callers to read; PortFontSpec does not consult them.
SInt16 sSysFontFamily = 0;
SInt16 sSysFontSize = 12;
} // namespace

SInt16 LMGetSysFontFam() { return sSysFontFamily; }
void LMSetSysFontFam(SInt16 family) { sSysFontFamily = family; }
SInt16 LMGetSysFontSize() { return sSysFontSize; }
void LMSetSysFontSize(SInt16 size) { sSysFontSize = size; }

UInt32 QDSwapTextFlags(UInt32 flags) {
    // Holds the flags while there is no current port, so that a swap and a swap back still pair
    // up.
    static UInt32 sNoPort = 0;
    UInt32& current = sCurrent ? sCurrent->textFlags : sNoPort;
    const UInt32 old = current;
    current = flags;
    return old;
}

void CopyBits(GrafPtr source, GrafPtr destination, const Rect* sourceRect,
              const Rect* destinationRect, SInt16, RgnHandle mask) {
    if (!source || !destination || !source->GetCanvas() || EmptyRect(sourceRect) ||
        EmptyRect(destinationRect))
        return;
    const Rect& from = *sourceRect;
    const Rect& to = *destinationRect;
    Region area = toolbox::PortDrawableArea(*destination).Intersect(Region::FromRect(to));
    if (mask)
        area = area.Intersect(*mask);
    // Run through the destination's own clip, then this one.
    const Region savedClip = destination->clip;
    // DrawOnPort clips by the port's own clip, so the narrowed area is placed there for the call
    // and the saved one put back after it.
    destination->clip = area;
    const double sx = double(to.right - to.left) / (from.right - from.left);
    const double sy = double(to.bottom - to.top) / (from.bottom - from.top);
    toolbox::DrawOnPort(*destination, [&](cairo_t* cr) {
        cairo_translate(cr, to.left, to.top);
        cairo_scale(cr, sx, sy);
        // Shifts the source so that the rectangle's corner lands on the translated origin. With
        // the source's portRect.left at 5 and from.left at 15, canvas column 10 is the first
        // copied.
        cairo_set_source_surface(cr, source->GetCanvas()->Surface(),
                                 -(from.left - source->portRect.left),
                                 -(from.top - source->portRect.top));
        // Nearest sampling keeps scaled pixels unmixed, and the source operator replaces the
        // destination's alpha as well instead of blending over it.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
    });
    destination->clip = savedClip;
}

bool GetPictureFrame(PicHandle picture, Rect* frame) {
    // Rejects a null handle, a handle whose block pointer is null, and a block shorter than the
    // header: two bytes of size and four 2-byte frame edges.
    if (!picture || !*picture || GetHandleSize(picture) < 10)
        return false;
    const auto* p = reinterpret_cast<const unsigned char*>(*picture);
    // The cast restores the sign: bytes FF FE read as 65534 and become -2.
    frame->top = SInt16(ReadBig(p + 2, 2));
    frame->left = SInt16(ReadBig(p + 4, 2));
    frame->bottom = SInt16(ReadBig(p + 6, 2));
    frame->right = SInt16(ReadBig(p + 8, 2));
    return true;
}

void DrawPicture(PicHandle picture, const Rect* destination) {
    if (!sCurrent)
        return;
    Rect frame;
    if (!GetPictureFrame(picture, &frame))
        return;
    cairo_surface_t* image = toolbox::DecodePictureImage(
        reinterpret_cast<const unsigned char*>(*picture), GetHandleSize(picture));
    if (!image) {
        // A placeholder of the picture's own size.
        Rect box{destination->top, destination->left,
                 SInt16(destination->top + (frame.bottom - frame.top)),
                 SInt16(destination->left + (frame.right - frame.left))};
        // The placeholder is drawn with a 1 by 1 pen in copy mode, and the port's own pen is
        // restored after it.
        const PenState saved = sCurrent->pen;
        PenNormal();
        FrameRect(&box);
        sCurrent->pen = saved;
        return;
    }
    const double w = cairo_image_surface_get_width(image),
                 h = cairo_image_surface_get_height(image);
    const double dw = destination->right - destination->left;
    const double dh = destination->bottom - destination->top;
    // The scale comes from the decoded image's size, not the header's frame. A zero divisor or a
    // zero scale would be invalid, so empty sizes draw nothing.
    if (w > 0 && h > 0 && dw > 0 && dh > 0)
        toolbox::DrawOnPort(*sCurrent, [&](cairo_t* cr) {
            cairo_rectangle(cr, destination->left, destination->top, dw, dh);
            cairo_clip(cr);
            cairo_translate(cr, destination->left, destination->top);
            cairo_scale(cr, dw / w, dh / h);
            cairo_set_source_surface(cr, image, 0, 0);
            // Whole pixels, as the port draws everything.
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
            // Repeats the border pixels where sampling falls just past the image, so the edges do
            // not fade to transparent; the clip above confines this to the destination.
            cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
            cairo_paint(cr);
        });
    // The decoded surface is owned here and is released whether or not it was drawn.
    cairo_surface_destroy(image);
}
