/*
 * Lays a link out as a straight two-point line between the sides of two rectangles, or as a short
 * vertical stub, and draws it with its arrowhead and label. Layout writes the path into the
 * LinkInfo and drops the arrowhead kept there; drawing reads that path, so layout has to come
 * first, and the head is built at the first drawing and reused until the next layout. Drawing
 * comes in two forms, one on the current port and one on a DC, which share the code for
 * arrowheads, stubs and the choice of label position.
 */
#include "map/render/PlainLinkPolicy.h"

#include "foundation/UnicodeString.h"
#include "map/render/Arrow.h"
#include "map/render/LinkInfo.h"
#include "model/Link.h"
#include "model/LinkStyle.h"
#include "model/Node.h"
#include "platform/DC.h"
#include "platform/PColor.h"
#include "platform/SFont.h"
#include "platform/SPoint.h"
#include "platform/SRect.h"
#include "platform/StDC.h"
#include "toolbox/gfx/QuickDraw.h"

#include <cmath>
#include <string>

namespace {

// The marching dashes of a highlighted neighbourhood: one cycle of the pattern is 31 pixels.
constexpr double kMarchingDashes[] = {27, 4};
// The sum of the two lengths above. They have to change together, or the dashes would jump each
// time the animation wraps.
constexpr int kMarchCycle = 31;
constexpr double kDottedDashes[] = {2, 2};
constexpr double kDashedDashes[] = {11, 6};
constexpr double kDotDashedDashes[] = {17, 4, 4, 4};
constexpr double kBoldWidth = 3.0;
constexpr int kBoldPen = 2;
constexpr double kArrowMiterLimit = 20.0;
// Below this size an arrowhead would be a smudge.
constexpr int kSmallestArrow = 6;
constexpr int kSmallestLabelText = 7;
constexpr int kLabelHalfHeight = 10;
constexpr int kLabelPadding = 5;
// Labels move down by one step per priority: priorities 0, 1 and 2 shift them by 0, 10 and 20
// pixels, which separates labels that share an anchor.
constexpr int kLabelStep = 10;
constexpr int kPortLabelHalfHeight = 6;

SPoint At(const SLine& line, int i) { return SPoint(line[i]); }

} // namespace

void PlainLinkPolicy::Layout(LinkInfo& info) {
    switch (info.type) {
    case LinkInfo::kFull:
        LayoutLink(info);
        break;
    case LinkInfo::kInStub:
        LayoutInStub(info);
        break;
    case LinkInfo::kOutStub:
        LayoutOutStub(info);
        break;
    default:
        break;
    }
}

// Picks default sides first and then lets two tests replace them. With both notes 100 by 20 and
// the destination's centre 200 right and 50 down, gapX is 100 and gapY 30: the start stays on the
// right side, and since 200 > 2.1 * 50 the end moves from the top to the left side. At 30 right
// and 100 down, gapX is -70 and the link runs from bottom to top.
void PlainLinkPolicy::LayoutLink(LinkInfo& info) {
    const SRect& from = info.fromRect;
    const SRect& to = info.toRect;
    const SPoint cs = from.Center(), cd = to.Center();
    const int dh = cd.x - cs.x, dv = cd.y - cs.y;
    const int adx = std::abs(dh), ady = std::abs(dv);
    // The clear space between the facing edges on each axis; it is negative where the notes
    // overlap on that axis.
    const int gapX = adx - from.Width() / 2 - to.Width() / 2;
    const int gapY = ady - from.Height() / 2 - to.Height() / 2;

    SPoint start, end;
    double startSlope = 0, endSlope = 0;
    if (dh > 0)
        RightPad(from, start, startSlope);
    else
        LeftPad(from, start, startSlope);
    // Level centres (dv of 0) pick the bottom here, but gapY is then below 1, so a side replaces
    // it further down.
    if (dv > 0)
        TopPad(to, end, endSlope);
    else
        BottomPad(to, end, endSlope);
    // Notes stacked more or less above one another: leave the source from its top or bottom.
    if (from.Width() > gapX && adx < 1.05 * ady) {
        if (dv > 0)
            BottomPad(from, start, startSlope);
        else
            TopPad(from, start, startSlope);
    }
    // Notes side by side, or a link that runs mostly across: enter the destination at a side.
    if (gapY < 1 || adx > 2.1 * ady) {
        if (dh > 0)
            LeftPad(to, end, endSlope);
        else
            RightPad(to, end, endSlope);
    }
    info.path = SLine(start, end);
    info.startSlope = startSlope;
    info.endSlope = endSlope;
    // The kept head holds the old tip and angle, so it has to go whenever the path changes.
    info.arrow.reset();
}

void PlainLinkPolicy::LayoutInStub(LinkInfo& info) {
    // The stub comes down onto the middle of the top edge: an end at (40, 100) gives a path from
    // (40, 84). The slopes are left as they were.
    const SPoint end = info.toRect.MidTop();
    info.path = SLine(SPoint(end.x, end.y - kStubLength), end);
    info.arrow.reset();
}

void PlainLinkPolicy::LayoutOutStub(LinkInfo& info) {
    const SPoint start = info.fromRect.MidBottom();
    info.path = SLine(start, SPoint(start.x, start.y + kStubLength));
    info.arrow.reset();
}

// The four pads are virtual, so a subclass can move the attachment points without touching the
// choice of sides. The slope is a code for the side, not a measured slope.
void PlainLinkPolicy::TopPad(const SRect& r, SPoint& p, double& slope) const {
    p = r.MidTop();
    slope = kTopSlope;
}

void PlainLinkPolicy::BottomPad(const SRect& r, SPoint& p, double& slope) const {
    p = r.MidBottom();
    slope = kBottomSlope;
}

void PlainLinkPolicy::LeftPad(const SRect& r, SPoint& p, double& slope) const {
    p = r.MidLeft();
    slope = kSideSlope;
}

void PlainLinkPolicy::RightPad(const SRect& r, SPoint& p, double& slope) const {
    p = r.MidRight();
    slope = kSideSlope;
}

void PlainLinkPolicy::Draw(const LinkInfo& info) {
    if (!info.link)
        return;
    StColorState keepColours;
    StPenState keepPen;
    // Taken straight from the link, not through LinkColor, so the source note has no say in the
    // colour on this path.
    const RGBColor colour = info.link->GetColor().GetRGBColor();
    RGBForeColor(&colour);
    switch (info.type) {
    case LinkInfo::kFull:
        DrawLink(info);
        break;
    case LinkInfo::kInStub:
        DrawInStub(info);
        break;
    case LinkInfo::kOutStub:
        DrawOutStub(info);
        break;
    default:
        break;
    }
}

void PlainLinkPolicy::Draw(DC* dc, const LinkInfo& info) {
    if (!dc || !info.link)
        return;
    StDrawingState keep(dc);
    const PColor colour = LinkColor(info);
    colour.Stroke(dc);
    // Lines use the stroke colour and filled arrowheads the fill colour, so both are set.
    colour.Fill(dc);
    switch (info.type) {
    case LinkInfo::kFull:
        DrawLink(dc, info);
        break;
    case LinkInfo::kInStub:
        DrawInStub(dc, info);
        break;
    case LinkInfo::kOutStub:
        DrawOutStub(dc, info);
        break;
    default:
        break;
    }
}

void PlainLinkPolicy::DrawLink(const LinkInfo& info) {
    if (!info.link || !info.link->Visible() || info.path.Count() < 2)
        return;
    StPenState keepPen;
    const SInt16 pen = info.link->GetStyle().IsBold() ? kBoldPen : 1;
    PenSize(pen, pen);
    info.path.Draw();
    // A null context sends the head to the current port as well.
    DrawLinkArrow(nullptr, info);
}

void PlainLinkPolicy::DrawLink(DC* dc, const LinkInfo& info) {
    if (!dc) {
        DrawLink(info);
        return;
    }
    if (!info.link || !info.link->Visible() || info.path.Count() < 2)
        return;
    // A second guard inside the one in Draw: width, dashes and opacity set for this link end with
    // it, also when DrawLink is called directly.
    StDrawingState keep(dc);
    ChooseLineStyle(dc, info);
    if (!info.neighborhood)
        dc->Opacity(neighborhoodOpacity);
    DoDrawLink(dc, info);
    DrawLinkArrow(dc, info);
}

void PlainLinkPolicy::DrawLinkArrow(DC* dc, const LinkInfo& info) const {
    const SLine& path = info.path;
    const int n = path.Count();
    if (n < 2)
        return;
    const SPoint tip = At(path, n - 1);
    SPoint base = At(path, n - 2);
    // Compared with squared distances, which avoids a root; the product is widened first so that
    // it can't overflow an int.
    const long long reach = 1LL * info.arrowSize * info.arrowSize;
    // The point just before the tip of a sampled curve lies too close to give its direction.
    for (int k = n - 4; k >= 0; --k) {
        base = At(path, k);
        const long long dx = base.x - tip.x, dy = base.y - tip.y;
        if (dx * dx + dy * dy > reach)
            break;
    }
    DrawArrow(dc, info, tip, base, info.arrowSize);
}

void PlainLinkPolicy::DrawInStub(const LinkInfo& info) { DrawStub(nullptr, info, 0); }

void PlainLinkPolicy::DrawOutStub(const LinkInfo& info) { DrawStub(nullptr, info, 1); }

void PlainLinkPolicy::DrawInStub(DC* dc, const LinkInfo& info) {
    // A context without a CGContext counts as none here, and the stub goes to the port.
    DrawStub(dc && dc->GetCG() ? dc : nullptr, info, 0);
}

void PlainLinkPolicy::DrawOutStub(DC* dc, const LinkInfo& info) { DrawStub(dc, info, 1); }

void PlainLinkPolicy::DrawStub(DC* dc, const LinkInfo& info, int shortBy) const {
    if (!info.link || !info.link->Visible() || info.path.Count() < 2)
        return;
    // Only the line is shortened; the head's tip stays at the path's end. An out stub ending at y
    // 36 has its line stop at 35.
    const SPoint from = At(info.path, 0), to = At(info.path, 1);
    const Point end = SPoint(to.x, to.y - shortBy).AsPoint();
    if (dc)
        SLine::Draw(dc, from.AsPoint(), end);
    else
        SLine::Draw(from.AsPoint(), end);
    DrawArrow(dc, info, to, from, info.arrowSize);
}

void PlainLinkPolicy::DoDrawLink(DC* dc, const LinkInfo& info) { info.path.Draw(dc); }

PColor PlainLinkPolicy::LinkColor(const LinkInfo& info) {
    if (!info.link)
        return PColor::Black();
    if (const Node* source = info.link->SourceNode())
        return source->TranslateColor(info.link->GetColorString());
    return info.link->GetColor();
}

void PlainLinkPolicy::ChooseLineStyle(DC* dc, const LinkInfo& info) {
    if (!dc || !info.link)
        return;
    const LinkStyle style = info.link->GetStyle();
    if (style.IsBold())
        dc->PenSize(kBoldWidth);
    // A highlighted link gives up its own pattern for the marching one. Among the rest, the test
    // for both flags comes first, or a dotted and dashed link would be drawn as merely dotted.
    if (info.neighborhood) {
        // The phase falls as the state grows, which moves the dashes towards the destination:
        // state 0 gives 31, a whole cycle and so the same as 0, and state 5 gives 26.
        dc->LineDash(kMarchCycle - info.AnimationState(), kMarchingDashes, 2);
        info.AnimationCycle(kMarchCycle);
    } else if (style.IsDotted() && style.IsDashed()) {
        DotDashed(dc);
    } else if (style.IsDotted()) {
        Dotted(dc);
    } else if (style.IsDashed()) {
        Dashed(dc);
    } else {
        Solid(dc);
    }
}

void PlainLinkPolicy::Dotted(DC* dc) { dc->LineDash(0, kDottedDashes, 2); }

void PlainLinkPolicy::Dashed(DC* dc) { dc->LineDash(0, kDashedDashes, 2); }

void PlainLinkPolicy::DotDashed(DC* dc) { dc->LineDash(0, kDotDashedDashes, 4); }

// A count of 0 clears whatever pattern the context held.
void PlainLinkPolicy::Solid(DC* dc) { dc->LineDash(0, nullptr, 0); }

void PlainLinkPolicy::DrawArrow(DC* dc, const LinkInfo& info, const SPoint& tip, const SPoint& base,
                                int size) const {
    if (size == 0)
        return;
    // An existing head is drawn as it is, whatever tip, base and size are passed; new values take
    // effect only after a layout has dropped it.
    if (!info.arrow) {
        if (size < kSmallestArrow)
            return;
        // The angle runs from base to tip with y growing downwards: base (0, 0) and tip (10, 10)
        // give a quarter of pi, pointing down and right.
        info.arrow = std::make_unique<Arrow>(
            std::atan2(double(tip.y - base.y), double(tip.x - base.x)), tip, size);
    }
    if (dc) {
        dc->MiterLimit(kArrowMiterLimit);
        info.arrow->Draw(dc);
    } else {
        info.arrow->Draw();
    }
}

bool PlainLinkPolicy::LabelSpan(const LinkInfo& info, SPoint& from, SPoint& to) {
    const int n = info.path.Count();
    if (n < 1)
        return false;
    // Two points give 0 and 1, twenty give 6 and 7. A single point gives j = 1, which is pulled
    // back to 0, so both ends are that point.
    int i = n / 3, j = i + 1;
    if (n <= j)
        j = n - 1;
    if (i < j)
        i = j - 1;
    from = At(info.path, i);
    to = At(info.path, j);
    return true;
}

void PlainLinkPolicy::DrawPathname(const LinkInfo& info) {
    if (!info.link || !info.link->Visible() || !info.link->ShowLabel() ||
        textSize < kSmallestLabelText)
        return;
    // The port's text calls count bytes, so the label is converted before its length and width are
    // taken.
    const std::string label = UnicodeString(info.link->Label(), true).MacRoman();
    SPoint a, b;
    if (label.empty() || !LabelSpan(info, a, b))
        return;
    StTextState keepText;
    TextSize(SInt16(textSize));
    const int width = TextWidth(label.data(), 0, SInt16(label.size()));
    // Halfway between the two points, whereas the DC form uses a third: for (0, 0) and (90, 30)
    // this gives (45, 15) and that one (30, 10).
    const SPoint anchor((a.x + b.x) / 2, (a.y + b.y) / 2);
    SRect box(anchor.x, anchor.y, anchor.x, anchor.y);
    box.Inflate(short(width / 2 + kLabelPadding), kPortLabelHalfHeight);
    box.Offset(0, short(kLabelStep * info.priority));
    // The padding is taken off again, which centres the text on the anchor: a width of 40 inflates
    // the box by 25 each side, and the text starts 20 left of the anchor.
    MoveTo(SInt16(box.Left() + kLabelPadding), SInt16(box.Bottom() - 3));
    DrawText(label.data(), 0, SInt16(label.size()));
}

void PlainLinkPolicy::DrawPathname(DC* dc, const LinkInfo& info) {
    if (!dc || dc->IsQuickdraw()) {
        DrawPathname(info);
        return;
    }
    if (!info.link || !info.link->Visible() || !info.link->ShowLabel() ||
        textSize < kSmallestLabelText)
        return;
    const UnicodeString label(info.link->Label(), true);
    SPoint a, b;
    if (label.empty() || !LabelSpan(info, a, b))
        return;
    const SPoint anchor((2 * a.x + b.x) / 3, (2 * a.y + b.y) / 3);
    StDrawingState keep(dc);
    // Measured and drawn at the policy's size, whatever font the context held before.
    SFont().Use(dc, textSize);
    const PColor colour = LinkColor(info);
    colour.Stroke(dc);
    colour.Fill(dc);
    // The label fades with its link outside a highlighted neighbourhood.
    dc->Opacity(neighborhoodOpacity);
    SRect box(anchor.x, anchor.y, anchor.x, anchor.y);
    // Measuring relies on the font set above; the empty box then grows evenly around the anchor.
    const int width = box.Measure(dc, label);
    box.Inflate(short(width / 2 + kLabelPadding), kLabelHalfHeight);
    box.Offset(0, short(kLabelStep * info.priority));
    box.DrawLine(dc, label, 1);
}
