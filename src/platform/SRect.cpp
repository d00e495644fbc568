/*
 * Implements a rectangle of 16-bit edges, handing platform work to the shared helper in impl and
 * doing edge arithmetic, bevels and gradients here. Many forms that take a context branch on
 * IsQuickdraw: a port context goes to the form without a context, which draws on the current port,
 * and the rest use the CGContext or the helper. GradientFill picks a fill by its kind name; the
 * port fills are built from single lines, while the smooth fractional ones give a Gradient its end
 * points. Drawing on the port changes shared colour and pen state, which Fill and Bevel put back.
 */
#include "platform/SRect.h"

#include "foundation/UnicodeString.h"
#include "platform/DC.h"
#include "platform/Gradient.h"
#include "platform/Numeric.h"
#include "platform/Offscreen.h"
#include "platform/PColor.h"
#include "platform/Platform.h"
#include "platform/QuartzDC.h"
#include "platform/SLine.h"
#include "platform/ShapeOutlines.h"
#include "toolbox/framework/LPane.h"
#include "toolbox/gfx/QuickDraw.h"

#include <algorithm>
#include <cmath>

const std::string SRect::kRectangleTag = "Rect[";
const std::string SRect::kEndTag = "]";
SRectImpl* SRect::impl = Platform::SRectHelper();

namespace {
// Rounds first, then keeps the low 16 bits: 10.5 gives 11 and -10.5 gives -11.
SInt16 Edge(double v) { return SInt16(platform::Round(v)); }
// Takes the sum as an int, so two 16-bit edges cannot overflow it. The half is dropped toward
// zero: edges -3 and 0 give -1.
SInt16 Half(int sum) { return SInt16(sum / 2); }

// Clamping comes before the cast, since 65536 would otherwise wrap to 0.
UInt16 Channel(double v) { return UInt16(std::clamp(platform::Round(v), 0, 65535)); }

// s parts of b to 1 - s parts of a, each channel rounded.
PColor Between(const PColor& a, const PColor& b, double s) {
    // With red 0 in a and 65535 in b, s = 0.25 gives 16383.75, stored as 16384. The alpha of a and
    // b plays no part.
    return PColor(Channel(s * b.Red() + (1 - s) * a.Red()),
                  Channel(s * b.Green() + (1 - s) * a.Green()),
                  Channel(s * b.Blue() + (1 - s) * a.Blue()));
}

// One row of a port fill, from the left edge to the last column.
void PortRow(const SRect& r, int y, const PColor& c) {
    // The port's pen covers the end pixel and the right edge lies outside the rectangle, so edges
    // 10 and 20 fill columns 10 to 19.
    SLine(short(r.Left()), short(y), short(r.Right() - 1), short(y)).Draw(c, 1);
}
} // namespace

// The platform rectangle lists top before left, hence the reordering. An edge of 40000 is kept as
// -25536.
SRect::SRect(int left, int top, int right, int bottom)
    : mRect{SInt16(top), SInt16(left), SInt16(bottom), SInt16(right)} {}

SRect::SRect(const SPoint& topLeft, const SPoint& bottomRight)
    : SRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y) {}

SRect::SRect(const LPane* pane) {
    if (pane)
        pane->CalcLocalFrameRect(mRect);
}

SRect& SRect::operator=(const SRect& r) {
    mRect = r.mRect;
    return *this;
}

SRect& SRect::operator=(const Rect& r) {
    mRect = r;
    return *this;
}

bool SRect::Equal(const SRect& r) const { return Equal(r.mRect); }

bool SRect::Equal(const Rect& r) const {
    return mRect.top == r.top && mRect.left == r.left && mRect.bottom == r.bottom &&
           mRect.right == r.right;
}

// Scales the edges and not the size, so equal widths can come out different: times 1.5, edges 0
// and 1 become 0 and 2, but 1 and 2 become 2 and 3.
SRect SRect::operator*(double f) const {
    SRect r(*this);
    r.mRect = Rect{Edge(mRect.top * f), Edge(mRect.left * f), Edge(mRect.bottom * f),
                   Edge(mRect.right * f)};
    return r;
}

void SRect::Set(short left, short top, short right, short bottom) {
    mRect = Rect{top, left, bottom, right};
}

short SRect::Width() const { return short(int(mRect.right) - int(mRect.left)); }
short SRect::Height() const { return short(int(mRect.bottom) - int(mRect.top)); }
bool SRect::IsEmpty() const { return impl->IsEmpty(*this); }
void SRect::Inset(short dx, short dy) { impl->Inset(*this, dx, dy); }
// Goes through Inset, so inflating by negative amounts can collapse the rectangle to all zero as
// Inset does.
void SRect::Inflate(short dx, short dy) { Inset(short(-dx), short(-dy)); }
void SRect::Offset(short dx, short dy) { impl->Offset(*this, dx, dy); }
void SRect::Offset(const SPoint& d) { Offset(short(d.x), short(d.y)); }

void SRect::Frame() const { impl->Frame(*this); }

void SRect::Frame(DC* dc) const {
    if (dc->IsQuickdraw())
        Frame();
    else if (CGContext* cg = dc->GetCG())
        cg->StrokeRect(AsCGRect());
}

void SRect::Bevel(const PColor& c, double factor) const { Bevel(nullptr, c, factor); }

// A null context means the current port. Colours and pen state are read before the first line and
// put back after the last, so what the lines set on the port does not outlast the call.
void SRect::Bevel(DC* dc, const PColor& c, double factor) const {
    const int l = Left(), t = Top(), r = Right(), b = Bottom();
    // An empty or inverted rectangle leaves before any port state is read.
    if (!(l < r && t < b))
        return;
    RGBColor fore, back;
    GetForeColor(&fore);
    GetBackColor(&back);
    PenState pen;
    GetPenState(&pen);
    const PColor light = c.Lighter(factor), dark = c.Darker(factor);
    // The lines run head to tail along the outermost pixels inside: for 0, 0, 10, 10 they go from
    // (0, 9) to (0, 0), (9, 0), (9, 9) and back. The order matters at the shared corners: the dark
    // lines come last, so top right and bottom left end up dark.
    const SLine edges[4] = {SLine(short(l), short(b - 1), short(l), short(t)),
                            SLine(short(l), short(t), short(r - 1), short(t)),
                            SLine(short(r - 1), short(t), short(r - 1), short(b - 1)),
                            SLine(short(r - 1), short(b - 1), short(l), short(b - 1))};
    for (int i = 0; i < 4; ++i) {
        SLine edge = edges[i];
        const PColor& colour = i < 2 ? light : dark;
        if (dc)
            edge.Draw(dc, colour, 1);
        else
            edge.Draw(colour, 1);
    }
    RGBForeColor(&fore);
    RGBBackColor(&back);
    SetPenState(&pen);
}

void SRect::Paint() const { impl->Paint(*this); }
void SRect::Paint(DC* dc) const { Fill(dc); }

// Paint uses the port's foreground colour, so c has to be set there first; the caller's colours
// are put back afterwards.
void SRect::Fill(const PColor& c) const {
    RGBColor fore, back;
    GetForeColor(&fore);
    GetBackColor(&back);
    c.Foreground();
    Paint();
    RGBForeColor(&fore);
    RGBBackColor(&back);
}

void SRect::Fill(DC* dc) const {
    if (dc->IsQuickdraw())
        Paint();
    else if (CGContext* cg = dc->GetCG())
        cg->FillRect(AsCGRect());
}

// The alpha counts only on a fractional context; the port fill is opaque to it. The CGContext is
// checked before Save, so each Save here meets its Restore and the caller's fill colour survives.
void SRect::Fill(DC* dc, const PColor& c, double alpha) const {
    if (dc->IsQuickdraw()) {
        Fill(c);
        return;
    }
    CGContext* cg = dc->GetCG();
    if (!cg)
        return;
    dc->Save();
    c.Fill(dc, alpha);
    cg->FillRect(AsCGRect());
    dc->Restore();
}

void SRect::Invert() const { impl->Invert(*this); }
void SRect::PaintRounded(int radius) const { impl->PaintRounded(*this, radius); }
void SRect::PaintRounded(DC* dc, int radius) const { impl->PaintRounded(dc, *this, radius); }
void SRect::Erase() const { impl->Erase(*this); }

// Anything that is not a Quartz context is erased on the current port. On Quartz the erase is an
// opaque fill in the background colour, bracketed so that the context's own fill colour stays.
void SRect::Erase(DC* dc) const {
    if (!dc->IsQuartz()) {
        Erase();
        return;
    }
    CGContext* cg = dc->GetCG();
    if (!cg)
        return;
    dc->Save();
    PColor::GetBackground().Fill(dc, 1.0);
    cg->FillRect(AsCGRect());
    dc->Restore();
}

void SRect::FrameOval() const { impl->FrameOval(*this); }
void SRect::FrameOval(DC* dc) const { impl->FrameOval(dc, *this); }
void SRect::FrameRounded(int radius) const { impl->FrameRounded(*this, radius); }
void SRect::FrameRounded(DC* dc, int radius) const { impl->FrameRounded(dc, *this, radius); }

void SRect::ClipRounded(int radius, StClipRgnState& state) const {
    impl->ClipRounded(*this, radius, state);
}

void SRect::ClipRounded(DC* dc, int radius) const { impl->ClipRounded(dc, *this, radius); }
void SRect::ClipOval(StClipRgnState& state) const { impl->ClipOval(*this, state); }
void SRect::ClipOval(DC* dc) const { impl->ClipOval(dc, *this); }
void SRect::ClipDiamond(StClipRgnState& state) const { impl->ClipDiamond(*this, state); }
void SRect::ClipDiamond(DC* dc) const { impl->ClipDiamond(dc, *this); }
// The port outline is built as a line and drawn directly; only the context form goes through the
// helper.
void SRect::FrameDiamond() const { platform::DiamondLine(*this).Draw(); }
void SRect::FrameDiamond(DC* dc) const { impl->FrameDiamond(dc, *this); }
void SRect::PaintDiamond(DC* dc) const { impl->PaintDiamond(dc, *this); }
void SRect::ClipLeftTag(StClipRgnState& state) const { impl->ClipLeftTag(*this, state); }
void SRect::ClipLeftTag(DC* dc) const { impl->ClipLeftTag(dc, *this); }
void SRect::ClipRightTag(StClipRgnState& state) const { impl->ClipRightTag(*this, state); }
void SRect::FrameLeftTag() const { platform::LeftTagLine(*this).Draw(); }
void SRect::FrameLeftTag(DC* dc) const { impl->FrameLeftTag(dc, *this); }
void SRect::PaintLeftTag(DC* dc) const { impl->PaintLeftTag(dc, *this); }
void SRect::FrameRightTag() const { platform::RightTagLine(*this).Draw(); }
void SRect::PaintOval() const { impl->PaintOval(*this); }
void SRect::PaintOval(DC* dc) const { impl->PaintOval(dc, *this); }
void SRect::EraseOval() const { impl->EraseOval(*this); }

bool SRect::PtInRect(const SPoint& p) const { return impl->PtInRect(p, *this); }
SRect SRect::Union(const SRect& other) const { return impl->Union(*this, other); }
SRect SRect::Intersect(const SRect& other) const { return impl->Intersection(*this, other); }
// The all-zero rectangle counts as contained even with nothing in common, because a missing common
// part is also answered as all zero.
bool SRect::Contains(const SRect& other) const { return Intersect(other).Equal(other); }
// Rectangles that only touch do not overlap: 0 to 10 and 10 to 20 share no column.
bool SRect::Overlaps(const SRect& other) const { return !Intersect(other).IsEmpty(); }

// The outer max runs last, so an inverted rectangle answers its left and top. A pinned point can
// still fail PtInRect: x = 25 between 10 and 20 gives 20, which is on the excluded right edge.
SPoint SRect::Pin(const SPoint& p) const {
    return SPoint(std::max(Left(), std::min(p.x, Right())),
                  std::max(Top(), std::min(p.y, Bottom())));
}

void SRect::ScaleBy(double f) { *this = *this * f; }

// Scaling back does not undo the rounding: an edge of 5 scaled by 0.5 is 3, and unscaled by 0.5 it
// is 6.
void SRect::UnscaleBy(double f) { ScaleBy(f == 0 ? 0.0 : 1 / f); }

// Each axis is swapped on its own, so a rectangle inverted in one direction keeps its other edges.
void SRect::Fixup() {
    if (mRect.bottom < mRect.top)
        std::swap(mRect.bottom, mRect.top);
    if (mRect.left > mRect.right)
        std::swap(mRect.left, mRect.right);
}

SPoint SRect::Center() const { return SPoint(Half(Left() + Right()), Half(Top() + Bottom())); }
SPoint SRect::MidLeft() const { return SPoint(Left(), Center().y); }
SPoint SRect::MidRight() const { return SPoint(Right(), Center().y); }
SPoint SRect::MidTop() const { return SPoint(Center().x, Top()); }
SPoint SRect::MidBottom() const { return SPoint(Center().x, Bottom()); }
SPoint SRect::TopLeft() const { return SPoint(Left(), Top()); }
SPoint SRect::TopRight() const { return SPoint(Right(), Top()); }
SPoint SRect::BotRight() const { return SPoint(Right(), Bottom()); }
SPoint SRect::BotLeft() const { return SPoint(Left(), Bottom()); }

void SRect::Draw(const std::string& text, int just) const { impl->DrawString(text, just, *this); }

void SRect::Draw(DC* dc, const std::string& text, int just) const {
    if (dc->IsQuickdraw())
        Draw(text, just);
    else
        impl->DrawString(dc, text, just, *this);
}

// The port form takes neither Unicode nor a style, so the text is converted to Mac Roman and the
// style is dropped.
void SRect::Draw(DC* dc, const UnicodeString& text, int just, OpaqueATSUStyle* style) const {
    if (dc->IsQuickdraw())
        Draw(text.MacRoman(), just);
    else
        impl->DrawString(dc, text, just, *this, style);
}

void SRect::Draw(DC* dc, const std::string& text, OpaqueATSUStyle* style) const {
    if (dc->IsQuickdraw())
        Draw(text, 0);
    else
        impl->DrawString(dc, text, style, *this);
}

void SRect::DrawLine(const std::string& text, int just) const {
    impl->DrawTruncatedString(text, just, *this);
}

void SRect::DrawLine(DC* dc, const std::string& text, int just) const {
    if (dc->IsQuickdraw())
        DrawLine(text, just);
    else
        impl->DrawTruncatedString(dc, text, just, *this);
}

void SRect::DrawLine(DC* dc, const UnicodeString& text, int just) const {
    if (dc->IsQuickdraw())
        DrawLine(text.MacRoman(), just);
    else
        impl->DrawTruncatedString(dc, text, just, *this);
}

int SRect::NeededHeight(DC* dc, const UnicodeString& text) const {
    if (!dc->IsQuickdraw())
        return impl->NeededHeight(dc, text, *this);
    // Measured on a fractional context over the scratch offscreen; the pixels are not used.
    Offscreen* scratch = Offscreen::Scratch();
    // An answer of 0 here means that there was nothing to measure on.
    if (!scratch)
        return 0;
    QuartzDC measuring(scratch);
    return impl->NeededHeight(&measuring, text, *this);
}

int SRect::Measure(DC* dc, const UnicodeString& text) const {
    return dc->IsQuickdraw() ? 0 : impl->MeasureString(dc, text);
}

// The leading :: reaches the toolbox routine; without it the name would find this one-argument
// member and not compile.
void SRect::DrawPicture(Handle picture) const { ::DrawPicture(picture, GetMacRect()); }

void SRect::DrawImage(DC* dc, const CGImage* image) const {
    if (CGContext* cg = dc->GetCG())
        cg->DrawImage(AsCGRect(), image);
}

void SRect::PaintTransparent(DC* dc, const std::string& kind, const PColor& a,
                             const PColor& b) const {
    // Only this branch uses kind and b. A kind that GradientFill does not know draws nothing, as
    // its answer is dropped.
    if (!dc->IsQuickdraw()) {
        GradientFill(dc, kind, a, b);
        return;
    }
    impl->PaintTransparent(static_cast<unsigned long>(platform::Truncate(a.Alpha() * 65525)),
                           *this);
}

bool SRect::GradientFill(const std::string& kind, const PColor& a, const PColor& b) const {
    if (kind.empty() || kind == "solid")
        Fill(a);
    else if (kind == "lines")
        LineFill(a, b);
    else if (kind == "gradient")
        PlainGradient(a, b);
    else if (kind == "diagonal")
        DiagonalGradient(a, b);
    else if (kind == "cylinder")
        CylinderGradient(a, b);
    else
        return false;
    return true;
}

bool SRect::GradientFill(DC* dc, const std::string& kind, const PColor& a, const PColor& b) const {
    if (dc->IsQuickdraw())
        return GradientFill(kind, a, b);
    if (kind.empty() || kind == "solid") {
        // Sets the context's fill colour first, because Paint(dc) fills with whatever colour is
        // current.
        a.Fill(dc);
        Paint(dc);
    } else if (kind == "lines") {
        // The lines are drawn opaque whatever alpha the caller passed; the copies leave the
        // caller's colours as they were.
        PColor opaqueA = a, opaqueB = b;
        opaqueA.SetAlpha(1.0);
        opaqueB.SetAlpha(1.0);
        LineFill(dc, opaqueA, opaqueB);
    } else if (kind == "gradient") {
        PlainGradient(dc, a, b);
    } else if (kind == "radial") {
        RadialGradient(dc, a, b);
    } else if (kind == "diagonal") {
        DiagonalGradient(dc, a, b);
    } else if (kind == "cylinder") {
        CylinderGradient(dc, a, b);
    } else {
        return false;
    }
    return true;
}

// The alternation starts at the top edge and does not depend on whether y is odd or even, so the
// pattern moves with the rectangle.
void SRect::LineFill(const PColor& a, const PColor& b) const {
    bool second = false;
    for (int y = Top(); y < Bottom(); ++y, second = !second)
        PortRow(*this, y, second ? a : b);
}

void SRect::LineFill(DC* dc, const PColor& a, const PColor& b) const {
    // Confines the pen size set for the rows to this fill.
    dc->Save();
    dc->PenSize(1.0);
    bool second = false;
    for (int y = Top(); y < Bottom(); ++y, second = !second)
        SLine(short(Left()), short(y), short(Right()), short(y)).Draw(dc, second ? a : b, 1);
    dc->Restore();
}

// The check on h also guards the division. For a height of 4 the shares of b are 0, 0.25, 0.5 and
// 0.75, so the last row stops short of pure b.
void SRect::PlainGradient(const PColor& a, const PColor& b) const {
    const int h = Height();
    if (h <= 0)
        return;
    for (int y = Top(); y < Bottom(); ++y)
        PortRow(*this, y, Between(a, b, double(y - Top()) / h));
}

void SRect::PlainGradient(DC* dc, const PColor& a, const PColor& b) const {
    if (Height() <= 0)
        return;
    Gradient(a, b, *this, MidTop(), MidBottom()).Draw(dc);
}

// Uses the same end points as PlainGradient; Radial has to be set before Draw for it to count.
void SRect::RadialGradient(DC* dc, const PColor& a, const PColor& b) const {
    if (Height() <= 0)
        return;
    Gradient gradient(a, b, *this, MidTop(), MidBottom());
    gradient.Radial(true);
    gradient.Draw(dc);
}

// The share of b follows half a sine wave, rising to 1 at mid-height and falling again: for a
// height of 10, row 0 is a, row 2 has about 0.59 of b and row 5 is practically b.
void SRect::CylinderGradient(const PColor& a, const PColor& b) const {
    const int h = Height();
    if (h <= 0)
        return;
    for (int y = Top(); y < Bottom(); ++y)
        PortRow(*this, y, Between(a, b, std::sin((3.14159 / h) * (y - Top()))));
}

void SRect::CylinderGradient(DC* dc, const PColor& a, const PColor& b) const {
    const int h = Height();
    if (h <= 0)
        return;
    // The halves share the edge m, so they meet without a gap, both in b. For top 0 and height 5,
    // m is 2, which leaves 2 above and 3 below.
    const int m = Top() + h / 2;
    const SRect upper(Left(), Top(), Right(), m), lower(Left(), m, Right(), Bottom());
    Gradient(a, b, upper, upper.MidTop(), upper.MidBottom()).Draw(dc);
    Gradient(b, a, lower, lower.MidTop(), lower.MidBottom()).Draw(dc);
}

void SRect::DiagonalGradient(const PColor& a, const PColor& b) const {
    const int h = Height();
    if (h <= 0)
        return;
    // The slanted lines run past the rectangle, so the port is clipped to it while they are drawn.
    StClipRgnState clip(*GetMacRect());
    const int d = h + Width();
    // A positive height with a negative width can bring d to 0 or below, and d is a divisor.
    if (d <= 0)
        return;
    // Each line joins the points i below and i right of the top left corner; the step of 2 matches
    // the pen size of 2. For width 6 and height 4, d is 10: i = 0 is pure a, i = 4 has 0.6 of a,
    // and i = 10 crosses the bottom right corner in pure b.
    for (int i = 0; i < d + 1; i += 2) {
        const double s = double(d - i) / d;
        SLine(short(Left()), short(Top() + i), short(Left() + i), short(Top()))
            .Draw(Between(b, a, s), 2);
    }
}

void SRect::DiagonalGradient(DC* dc, const PColor& a, const PColor& b) const {
    if (Height() <= 0)
        return;
    Gradient(a, b, *this, TopLeft(), BotRight()).Draw(dc);
}

// The corners are converted through the current port, so the caller sets it first; the results are
// cut to 16 bits again.
void SRect::LocalToGlobal() {
    const SPoint topLeft = TopLeft().LocalToGlobal();
    const SPoint botRight = BotRight().LocalToGlobal();
    *this = SRect(topLeft, botRight);
}

// Every number brings its own leading space: edges 1, 2, 3, 4 give "Rect[ 1 2 3 4]".
std::string SRect::ToString() const {
    std::string s = kRectangleTag;
    for (int edge : {Left(), Top(), Right(), Bottom()})
        s += " " + std::to_string(edge);
    return s + kEndTag;
}

// A CGRect holds an origin and a size, not four edges: 10, 20, 30, 50 becomes origin (10, 20) and
// size 20 by 30.
CGRect SRect::AsCGRect() const {
    return CGRectMake(CGFloat(Left()), CGFloat(Top()), CGFloat(Width()), CGFloat(Height()));
}

// Without a CGContext nothing is clipped.
void SRect::Clip(DC* dc) const {
    if (CGContext* cg = dc->GetCG())
        cg->ClipToRect(AsCGRect());
}
