/*
 * Draws, clips and measures rectangles, the shapes that fit in them, and text. Port methods hand
 * the rectangle to the toolbox, and port clips record an outline as a region and intersect it with
 * the current clip. Context methods build a path and then fill, stroke or clip with it through
 * OnContext; where a port version exists for painting or framing, they choose it by IsQuickdraw.
 * Most text on a context goes through DrawTextBox, and state objects are created before the
 * settings they cover are changed.
 */
#include "platform/mac/SRectMac.h"

#include "foundation/PString.h"
#include "foundation/UnicodeString.h"
#include "platform/DC.h"
#include "platform/PColor.h"
#include "platform/Platform.h"
#include "platform/SLine.h"
#include "platform/ShapeOutlines.h"
#include "platform/StDC.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/gfx/TextBox.h"
#include "toolbox/gfx/UTextDrawing.h"

#include <cmath>
#include <functional>

SRectImpl* Platform::SRectHelper() { return new SRectMac; }

namespace {

// The fractional context of a context that is not the port's, or null.
CGContext* Fractional(DC* dc) { return dc->IsQuickdraw() ? nullptr : dc->GetCG(); }

// Narrows the port's clip to what the outline drawn by `outline` encloses.
void ClipToOutline(const std::function<void()>& outline) {
    // Drawing calls are recorded from here to CloseRgn and do not show. The outline must consist
    // of lines or framed shapes, since painted ones add nothing to a region.
    OpenRgn();
    outline();
    RgnHandle region = NewRgn();
    CloseRgn(region);
    StClipRgnState::SectWithCurrent(region);
    // This function owns the region, and disposes of it only after the clip has been intersected
    // with it.
    DisposeRgn(region);
}

enum class Use { Fill, Stroke, Clip };

void Finish(CGContext* cg, Use use) {
    switch (use) {
    case Use::Fill:
        cg->FillPath();
        break;
    case Use::Stroke:
        cg->StrokePath();
        break;
    case Use::Clip:
        cg->Clip();
        break;
    }
}

// Builds a path on a fractional context and fills, strokes or clips with it.
void OnContext(DC* dc, Use use, const std::function<void()>& path) {
    // Does nothing for the port's own context or for one without a CGContext. The path is built
    // first and used last, so the path functions must leave it as the context's current path.
    if (CGContext* cg = Fractional(dc)) {
        path();
        Finish(cg, use);
    }
}

// The text engine's flushness of a justification: 1 centred, -1 right, anything else left.
Fract Flushness(int just) {
    if (just == 1)
        return kFract1 / 2;
    return just == -1 ? kFract1 : 0;
}

// Draws a system string in the box and answers the box it took; nothing for no string.
Rect DrawTextBox(CFStringRef text, const SRect& r, OpaqueATSUStyle* style, UInt32 options,
                 Fract flushness, CGContext* cg) {
    // A copy, because the text engine writes the box it used back into it; the caller's rectangle
    // stays unchanged.
    Rect box = *r.GetMacRect();
    if (!text)
        return box;
    TXNTextBoxOptionsData data;
    data.optionTags = options;
    data.flushness = flushness;
    data.options = cg;
    TXNDrawCFStringTextBox(text, &box, style, &data);
    return box;
}

// The mask bits tell the text engine which option fields to read. Without the flushness bit the
// flushness is ignored, and without the context bit the text goes to the port.
constexpr UInt32 kWrapped = kTXNSetFlushnessMask | kTXNUseFontFallBackMask;
constexpr UInt32 kOnContext = kWrapped | kTXNUseCGContextRefMask;

} // namespace

void SRectMac::Inset(SRect& r, int dx, int dy) {
    // Changes the caller's rectangle in place. Positive amounts shrink it on both sides: a width
    // of 20 inset by 3 becomes 14. Negative amounts enlarge it.
    InsetRect(r.GetMacRect(), SInt16(dx), SInt16(dy));
}

void SRectMac::Offset(SRect& r, int dx, int dy) {
    OffsetRect(r.GetMacRect(), SInt16(dx), SInt16(dy));
}

bool SRectMac::IsEmpty(const SRect& r) { return EmptyRect(r.GetMacRect()); }

SRect SRectMac::Union(const SRect& a, const SRect& b) {
    Rect out;
    UnionRect(a.GetMacRect(), b.GetMacRect(), &out);
    return SRect(out);
}

SRect SRectMac::Intersection(const SRect& a, const SRect& b) {
    Rect out;
    // Rectangles that do not overlap give an empty one; the yes-or-no answer of SectRect is not
    // used.
    SectRect(a.GetMacRect(), b.GetMacRect(), &out);
    return SRect(out);
}

void SRectMac::Frame(const SRect& r) { FrameRect(r.GetMacRect()); }
void SRectMac::Paint(const SRect& r) { PaintRect(r.GetMacRect()); }

void SRectMac::PaintTransparent(unsigned long level, const SRect& r) {
    const PColor weight(level, level, level);
    weight.Opaque();
    weight.Blend();
    r.Paint();
    PColor::White().Opaque();
}

void SRectMac::Invert(const SRect& r) { InvertRect(r.GetMacRect()); }
void SRectMac::Erase(const SRect& r) { EraseRect(r.GetMacRect()); }
bool SRectMac::PtInRect(SPoint p, const SRect& r) {
    return ::PtInRect(p.AsPoint(), r.GetMacRect());
}

void SRectMac::PaintRounded(const SRect& r, int radius) {
    // The toolbox takes the width and height of the corner oval, and both get the same value.
    PaintRoundRect(r.GetMacRect(), SInt16(radius), SInt16(radius));
}

void SRectMac::FrameRounded(const SRect& r, int radius) {
    FrameRoundRect(r.GetMacRect(), SInt16(radius), SInt16(radius));
}

void SRectMac::ClipRounded(const SRect& r, int radius, StClipRgnState&) {
    // Framed and not painted, because only an outline can be recorded as a region.
    ClipToOutline([&] { FrameRounded(r, radius); });
}

void SRectMac::PaintRounded(DC* dc, const SRect& r, int radius) {
    if (dc->IsQuickdraw())
        PaintRounded(r, radius);
    else
        OnContext(dc, Use::Fill, [&] { RoundedPath(dc, r, radius); });
}

void SRectMac::FrameRounded(DC* dc, const SRect& r, int radius) {
    if (dc->IsQuickdraw())
        FrameRounded(r, radius);
    else
        OnContext(dc, Use::Stroke, [&] { RoundedPath(dc, r, radius); });
}

void SRectMac::ClipRounded(DC* dc, const SRect& r, int radius) {
    OnContext(dc, Use::Clip, [&] { RoundedPath(dc, r, radius); });
}

void SRectMac::ClipOval(const SRect& r, StClipRgnState&) {
    ClipToOutline([&] { FrameOval(r); });
}

void SRectMac::ClipOval(DC* dc, const SRect& r) {
    OnContext(dc, Use::Clip, [&] { OvalPath(dc, r); });
}

void SRectMac::ClipDiamond(const SRect& r, StClipRgnState&) {
    ClipToOutline([&] { platform::DiamondLine(r).Draw(); });
}

void SRectMac::ClipLeftTag(const SRect& r, StClipRgnState&) {
    ClipToOutline([&] { platform::LeftTagLine(r).Draw(); });
}

void SRectMac::ClipLeftTag(DC* dc, const SRect& r) {
    OnContext(dc, Use::Clip, [&] { LeftTagPath(dc, r); });
}

void SRectMac::FrameLeftTag(DC* dc, const SRect& r) {
    OnContext(dc, Use::Stroke, [&] { LeftTagPath(dc, r); });
}

void SRectMac::PaintLeftTag(DC* dc, const SRect& r) {
    OnContext(dc, Use::Fill, [&] { LeftTagPath(dc, r); });
}

void SRectMac::ClipRightTag(const SRect& r, StClipRgnState&) {
    ClipToOutline([&] { platform::RightTagLine(r).Draw(); });
}

// The :: is needed here, in PaintOval and in EraseOval: the bare names would find this class's own
// methods, which hide the toolbox ones.
void SRectMac::FrameOval(const SRect& r) { ::FrameOval(r.GetMacRect()); }

void SRectMac::FrameOval(DC* dc, const SRect& r) {
    if (dc->IsQuickdraw())
        FrameOval(r);
    else
        OnContext(dc, Use::Stroke, [&] { OvalPath(dc, r); });
}

void SRectMac::PaintOval(const SRect& r) { ::PaintOval(r.GetMacRect()); }

void SRectMac::PaintOval(DC* dc, const SRect& r) {
    if (dc->IsQuickdraw())
        PaintOval(r);
    else
        OnContext(dc, Use::Fill, [&] { OvalPath(dc, r); });
}

void SRectMac::EraseOval(const SRect& r) { ::EraseOval(r.GetMacRect()); }

void SRectMac::FrameDiamond(DC* dc, const SRect& r) {
    OnContext(dc, Use::Stroke, [&] { DiamondPath(dc, r); });
}

void SRectMac::PaintDiamond(DC* dc, const SRect& r) {
    OnContext(dc, Use::Fill, [&] { DiamondPath(dc, r); });
}

void SRectMac::ClipDiamond(DC* dc, const SRect& r) {
    OnContext(dc, Use::Clip, [&] { DiamondPath(dc, r); });
}

void SRectMac::RoundedPath(DC* dc, const SRect& r, int radius) {
    CGContext* cg = dc->GetCG();
    if (!cg)
        return;
    dc->Save();
    cg->BeginPath();
    // Handled apart because the other branch divides by the radius.
    if (radius == 0) {
        cg->AddRect(r.AsCGRect());
    } else {
        // Arcs of radius 1 in a space scaled by the radius, so the corners have that radius.
        cg->TranslateCTM(CGFloat(r.Left()), CGFloat(r.Top()));
        cg->ScaleCTM(CGFloat(radius), CGFloat(radius));
        // The sides measured in radii: 40 by 20 with radius 5 gives 8 by 4, and an arc of radius 1
        // is then 5 units on the page.
        const CGFloat fw = CGFloat(r.Width()) / CGFloat(radius);
        const CGFloat fh = CGFloat(r.Height()) / CGFloat(radius);
        // Starts in the middle of the right edge, so that each corner has a straight run into it.
        // The arcs go round by (fw, fh), (0, fh), (0, 0) and (fw, 0), and ClosePath returns to the
        // start.
        cg->MoveToPoint(fw, fh / 2);
        cg->AddArcToPoint(fw, fh, fw / 2, fh, 1);
        cg->AddArcToPoint(0, fh, 0, fh / 2, 1);
        cg->AddArcToPoint(0, 0, fw / 2, 0, 1);
        cg->AddArcToPoint(fw, 0, fw, fh / 2, 1);
        cg->ClosePath();
    }
    // Undoes the scaling but keeps the path, whose points were transformed as they were added. A
    // stroke made afterwards therefore has its normal line width, not one multiplied by the
    // radius.
    dc->Restore();
}

void SRectMac::OvalPath(DC* dc, const SRect& r) {
    CGContext* cg = dc->GetCG();
    if (!cg)
        return;
    const SPoint centre = r.Center();
    // Whole-number halves: a width of 41 gives 20, and a width of 1 gives 0, which takes the flat
    // branch below.
    const int halfWidth = r.Width() / 2, halfHeight = r.Height() / 2;
    dc->Save();
    cg->TranslateCTM(CGFloat(centre.x), CGFloat(centre.y));
    cg->BeginPath();
    // A zero scale would collapse the coordinate space. With a width of 1 and a height of 20, the
    // path is a line from (0, -10) to (0, 10) around the centre.
    if (halfWidth != 0 && halfHeight != 0) {
        cg->ScaleCTM(CGFloat(halfWidth), CGFloat(halfHeight));
        cg->AddArc(0, 0, 1, 0, CGFloat(2 * M_PI), false);
    } else {
        // The circle flattened by a zero half-axis is the line across the other one.
        cg->MoveToPoint(CGFloat(-halfWidth), CGFloat(-halfHeight));
        cg->AddLineToPoint(CGFloat(halfWidth), CGFloat(halfHeight));
    }
    dc->Restore();
}

void SRectMac::DiamondPath(DC* dc, const SRect& r) {
    CGContext* cg = dc->GetCG();
    if (!cg)
        return;
    // Starts afresh, so that nothing left from an earlier path joins the shape. No Save is needed,
    // as this method changes no transform.
    cg->BeginPath();
    platform::DiamondLine(r).Path(dc);
    cg->ClosePath();
}

void SRectMac::LeftTagPath(DC* dc, const SRect& r) {
    CGContext* cg = dc->GetCG();
    if (!cg)
        return;
    cg->BeginPath();
    platform::LeftTagLine(r).Path(dc);
    cg->ClosePath();
}

void SRectMac::DrawString(const std::string& text, int just, const SRect& r) {
    UTextDrawing::DrawWithJustification(text.data(), SInt32(text.size()), *r.GetMacRect(),
                                        SInt16(just), false);
}

int SRectMac::NeededHeight(DC* dc, const UnicodeString& text, const SRect& r) {
    if (text.empty())
        return 0;
    StDrawingState state(dc);
    // A box 49 wide or narrower is not measured and answers its own height; from 50 on the text is
    // laid out.
    if (r.Width() <= 49)
        return r.Height();
    // The text is laid out in full but leaves no marks. The height comes from the box written
    // back: top 10 and bottom 46 give 36.
    dc->TextDrawingMode(kCGTextInvisible);
    dc->ForTextBox();
    const Rect box = DrawTextBox(text.CFString(), r, nullptr, kOnContext, 0, dc->GetCG());
    return box.bottom - box.top;
}

void SRectMac::DrawTruncatedString(const std::string& text, int just, const SRect& r) {
    // The truncating call takes a counted string, so at most 255 bytes are drawn.
    const PString counted(text);
    UTextDrawing::DrawTruncatedWithJust(counted.p_str(), *r.GetMacRect(), SInt16(just));
}

void SRectMac::DrawString(DC* dc, const std::string& text, int just, const SRect& r) {
    if (text.empty())
        return;
    // On the context it is given, as the other texts are: the port is no layer of a map.
    StDrawingState state(dc);
    // The overload called below does not clip to the rectangle, so it is done here, after the
    // state object is in place.
    r.Clip(dc);
    DrawString(dc, UnicodeString(text, true), just, r, nullptr);
}

void SRectMac::DrawString(DC* dc, const UnicodeString& text, int just, const SRect& r,
                          OpaqueATSUStyle* style) {
    if (text.empty())
        return;
    StDrawingState state(dc);
    StClipRgnState clip;
    CFStringRef string = text.CFString();
    CGContext* cg = dc->GetCG();
    // Returns before Save, so that Save and Restore stay paired.
    if (!string || !cg)
        return;
    dc->Save();
    dc->ForTextBox();
    DrawTextBox(string, r, style, kOnContext, Flushness(just), cg);
    dc->Restore();
}

void SRectMac::DrawString(DC* dc, const std::string& text, OpaqueATSUStyle* style, const SRect& r) {
    StDrawingState state(dc);
    // Clips to the rectangle itself, since this version draws on the port and passes no context.
    StClipRgnState clip(*r.GetMacRect());
    CFStringRef string = CFStringCreateWithBytes(reinterpret_cast<const UInt8*>(text.data()),
                                                 CFIndex(text.size()), kCFStringEncodingMacRoman);
    DrawTextBox(string, r, style, kTXNUseFontFallBackMask, 0, nullptr);
    // The string was created here, so it is released here. Creation can fail, and CFRelease must
    // not be given null, while DrawTextBox accepts it.
    if (string)
        CFRelease(string);
}

void SRectMac::DrawTruncatedString(DC* dc, const std::string& text, int just, const SRect& r) {
    DrawTruncatedString(dc, UnicodeString(text, false), just, r);
}

void SRectMac::DrawTruncatedString(DC* dc, const UnicodeString& text, int just, const SRect& r) {
    CGContext* cg = dc->GetCG();
    if (text.empty() || !cg)
        return;
    StDrawingState state(dc);
    r.Clip(dc);
    // Only this copy is widened; the clip above was set from the original rectangle. With left at
    // 20, the right edge moves to 10019. Centred and right-aligned text keeps the real edges,
    // which its position depends on.
    SRect box(r);
    // A line placed from the left runs on as far as it goes, for the clip to cut.
    if (just != 1 && just != -1)
        box.SetRight(box.Left() + 9999);
    dc->ForTextBox();
    DrawTextBox(text.CFString(), box, nullptr, kOnContext | kTXNDontWrapTextMask, Flushness(just),
                cg);
}

int SRectMac::MeasureString(DC* dc, const UnicodeString& text) {
    CGContext* cg = dc->GetCG();
    if (!cg)
        return 0;
    StDrawingState state(dc);
    // Invisible text still advances the text position, and the distance between the two positions
    // is the width.
    dc->TextDrawingMode(kCGTextInvisible);
    const CGPoint before = cg->GetTextPosition();
    // The text is measured as the UTF-8 it is, whatever encoding the font was selected with.
    cg->ShowText(text.UTF8());
    const CGPoint after = cg->GetTextPosition();
    // Rounded up so that the text fits in the answer: moving from 12.0 to 59.3 is 47.3, which
    // gives 48.
    return int(std::ceil(after.x - before.x));
}
