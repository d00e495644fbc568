/*
 * Draws a note's body in one of the named shapes and works out how much room the shape leaves for
 * the title. Create picks the subclass, and Draw then lays down the shadow, the border, the
 * gradient or bars and the fill image, in that order. These steps share mRect, which Draw shrinks
 * part way through, so that the clip and gradient afterwards use the smaller rectangle. The oval
 * passes its drawing to that rectangle, while the other shapes build a vector outline from it for
 * each context call.
 */
#include "map/render/Shape.h"

#include "foundation/Parser.h"
#include "language/Action.h"
#include "map/render/Fills.h"
#include "map/render/SShape.h"
#include "model/Node.h"
#include "platform/DC.h"
#include "toolbox/gfx/QuickDraw.h"

#include <algorithm>
#include <cmath>

namespace {

// With no node the form keeps its defaults: base and tip 0.5, no bend, direction false.
LeafForm FormOf(const Node* node) {
    LeafForm form;
    if (node) {
        form.base = node->GetDouble("LeafBase");
        form.tip = node->GetDouble("LeafTip");
        form.bend = node->GetDouble("LeafBend");
        form.direction = node->GetBoolean("LeafDirection");
    }
    return form;
}

// What Draw changes on the context and on the shape's rectangle, put back however it ends.
class StDrawing {
public:
    // The rectangle is copied here, before Draw insets it, and the destructor writes the copy
    // back. Without that a second Draw of the same shape would start from the shrunken rectangle.
    StDrawing(DC* dc, SRect& rect) : mDC(dc), mRect(rect), mKept(rect) { mDC->Save(); }
    ~StDrawing() {
        mRect = mKept;
        mDC->Restore();
    }
    StDrawing(const StDrawing&) = delete;
    StDrawing& operator=(const StDrawing&) = delete;

private:
    DC* mDC;
    SRect& mRect;
    SRect mKept;
};

} // namespace

// Only the leaf, lotus and banner read the node, and it may be null. The caller must be ready for
// a null result, which is what an unlisted or empty name gives.
std::unique_ptr<Shape> Shape::Create(const std::string& name, const Node* node, const SRect& r) {
    if (name == "oval")
        return std::make_unique<OvalShape>(r);
    if (name == "diamond")
        return std::make_unique<DiamondShape>(r);
    if (name == "left tag")
        return std::make_unique<TagLeftShape>(r);
    if (name == "right tag")
        return std::make_unique<TagRightShape>(r);
    if (name == "hex")
        return std::make_unique<BiTagShape>(r);
    if (name == "lozenge")
        return std::make_unique<LozengeShape>(r);
    if (name == "bubble")
        return std::make_unique<BubbleShape>(r);
    if (name == "cloud")
        return std::make_unique<CloudShape>(r);
    if (name == "leaf")
        return std::make_unique<LeafShape>(r, FormOf(node));
    if (name == "lotus")
        return std::make_unique<LotusShape>(r, FormOf(node));
    if (name == "banner")
        return std::make_unique<BannerShape>(r, FormOf(node));
    return nullptr;
}

// Needs a record with a node, or nothing is drawn. The order matters: each layer partly covers the
// one before, and the clip set near the end stays in force until the context is restored on
// return.
void Shape::Draw(DC* dc, const ShapeRecord* info, double opacity, Fills* fills) {
    const Node* node = info ? info->node : nullptr;
    if (!dc || dc->IsQuickdraw() || !node)
        return;
    StDrawing drawing(dc, mRect);
    const PColor border = GetBorderColor(node);
    const PColor colour = node->GetColor();
    StColorState colours;
    StPenState pen;
    border.Foreground();
    border.Stroke(dc);

    // Laid under the body; the ground-coloured shape itself is covered by what follows.
    dc->Save();
    // The shadow is set within its own save and restore, so the border and interior drawn later do
    // not cast one too.
    SetShadow(dc, info);
    PColor::GetBackground().Fill(dc, opacity);
    Fill(dc);
    dc->Restore();

    // The outline is stroked centred on the full shape; the interior then covers its inner
    // half.
    const int b = ScaledBorder(info);
    dc->PenSize(b);
    dc->Dash(node->GetDouble("BorderDash"));
    // The bubble and cloud refuse an outline at an opacity of 0.98 or less; the inset below still
    // allows for the border's width.
    if (CanDrawBorder(opacity))
        Frame(dc);

    // Half the border in whole pixels: a border of 5 insets by 2, and a border of 1 not at all.
    // Outlines made from here on follow the smaller rectangle.
    mRect.Inset(short(b / 2), short(b / 2));
    colour.Foreground();
    colour.Fill(dc, opacity);
    dc->Opacity(opacity);
    Clip(dc);
    FillWithGradient(dc, info);
    DrawFill(dc, info, fills, opacity);
}

// Bars are tried first, then a gradient; when GradientFill answers false the rectangle is filled
// with the plain first colour. It covers the whole rectangle and relies on the clip set by Draw to
// keep to the shape.
void Shape::FillWithGradient(DC* dc, const ShapeRecord* info) const {
    const Node* node = info ? info->node : nullptr;
    if (!node)
        return;
    const std::string pattern = node->GetString("Pattern");
    const PColor first = node->GetColor();
    const PColor second = node->GetColor("Color2");
    if (IsBarPattern(pattern))
        BarRect(dc, node, pattern, first, second);
    else if (!mRect.GradientFill(dc, pattern, first, second))
        mRect.Fill(dc, first, 1.0);
}

void Shape::DrawFill(DC* dc, const ShapeRecord* info, Fills* fills, double opacity) const {
    if (!fills || !info || !info->node)
        return;
    // Starts from the record's rectangle, not the already inset mRect, so the whole border width
    // comes off once. With a border of 4, a note 11 pixels high leaves 3 and gets no image.
    SRect r = info->rect;
    const int b = ScaledBorder(info);
    r.Inset(short(b), short(b));
    if (r.Height() <= 3 || r.Width() <= 3)
        return;
    // The image's own opacity is multiplied by the body's: 0.5 for each gives 0.25.
    opacity *= info->node->GetDouble("FillOpacity");
    const std::string name = info->node->GetString("Fill");
    if (name.empty())
        return;
    dc->Save();
    dc->Opacity(opacity);
    fills->Draw(dc, name, r);
    dc->Restore();
}

// An "automatic" border takes the note's own body colour.
PColor Shape::GetBorderColor(const Node* node) const {
    if (node->GetString("BorderColor") == "automatic")
        return node->GetColor();
    return node->GetColor("BorderColor");
}

void Shape::Opaque(unsigned long level) const {
    const PColor weight(level, level, level);
    weight.Opaque();
    weight.Blend();
}

// Without a bevel there is no border, whatever "Border" says. A miniature's border is always 1
// pixel, regardless of scale.
int Shape::ScaledBorder(const ShapeRecord* info) const {
    const Node* node = info ? info->node : nullptr;
    if (!node)
        return 0;
    const std::string bevel = node->GetString("BorderBevel");
    if (bevel.empty() || bevel == "none")
        return 0;
    const long b = node->GetLong("Border");
    if (b == 0)
        return 0;
    if (info->inside)
        return 1;
    // A border of 3 at scale 24 gives 72 / 36 = 2 pixels. A border of 1 at scale 10 rounds to 0,
    // so thin borders vanish when zoomed out.
    return int(std::lround(b * info->scale / 36.0));
}

bool Shape::IsBarPattern(const std::string& pattern) const {
    return pattern.starts_with("bar") || pattern.starts_with("vbar");
}

bool Shape::IsPlot(const std::string& pattern) const { return pattern.starts_with("plot"); }

void Shape::BarRect(DC* dc, const Node* node, const std::string& pattern, const PColor& first,
                    const PColor& second) const {
    // Short patterns run horizontally whatever their first letter.
    const bool vertical = pattern.size() > 5 && pattern[0] == 'v';
    // Within Draw, mRect is already inset by half the border here, so the fraction is measured
    // over the interior.
    FillBar(dc, mRect, BarFraction(node, pattern), vertical, first, second);
}

double Shape::BarFraction(const Node* node, const std::string& pattern) {
    if (pattern.size() <= 5)
        return 0.5;
    double value = 50.0, min = 0.0, max = 100.0;
    // The prefix is dropped, 4 letters for "vbar" or 3 for "bar", and the rest is split at commas.
    // "bar(30,0,50)" gives 30, 0 and 50, hence 0.6.
    const ActionArgList args(Parser::TrimParens(pattern.substr(pattern[0] == 'v' ? 4 : 3)), ',');
    if (args.size() >= 1)
        value = args.GetFor(node, 0);
    // The range is taken only when both ends are given; with two arguments the second is ignored
    // and 0 to 100 stands.
    if (args.size() > 2) {
        min = args.GetFor(node, 1);
        max = args.GetFor(node, 2);
    }
    // An empty range gives 0 rather than a division by zero. A reversed range works: 30 between
    // 100 and 0 is -70 / -100 = 0.7.
    double f = min == max ? 0.0 : (value - min) / (max - min);
    if (!(f > 0)) // not a number too
        f = 0;
    return std::min(f, 1.0);
}

// Expects f within 0 to 1, as BarFraction returns it. Both parts use the one rounded split, so
// they meet with no gap or overlap.
void Shape::FillBar(DC* dc, const SRect& rect, double f, bool vertical, const PColor& first,
                    const PColor& second) {
    const int l = rect.Left(), t = rect.Top(), r = rect.Right(), b = rect.Bottom();
    if (vertical) {
        // The rows count downwards, so the ground's share 1 - f is measured from the top. For top
        // 10, height 40 and f 0.25 the split is at 40, leaving the bar the last 10 rows.
        const int split = t + int(std::lround(rect.Height() * (1 - f)));
        SRect(l, t, r, split).Fill(dc, first, 1.0);
        SRect(l, split, r, b).Fill(dc, second, 1.0);
    } else {
        const int split = l + int(std::lround(rect.Width() * f));
        SRect(l, t, split, b).Fill(dc, second, 1.0);
        if (split < r)
            SRect(split, t, r, b).Fill(dc, first, 1.0);
    }
}

// The context must not be null, as it is used unchecked. Adornments cast no shadow.
void Shape::SetShadow(DC* dc, const ShapeRecord* info) const {
    const Node* node = info ? info->node : nullptr;
    if (!dc->IsQuartz() || !node || !node->GetBoolean("Shadow") || node->IsAdornment())
        return;
    double distance = node->GetDouble("ShadowDistance");
    double blur = node->GetDouble("ShadowBlur");
    if (info->inside) {
        const Node* parent = node->Father();
        double k = parent ? parent->GetDouble("InteriorScale") : 1.0;
        // A scale below 1, or one that is not a number, counts as 1, so the division can neither
        // enlarge a miniature's shadow nor divide by zero. A distance of 6 at scale 3 becomes 2.
        if (!(k >= 1.0))
            k = 1.0;
        distance /= k;
        blur /= k;
    }
    dc->Shadow(distance, -distance, blur, node->GetColor("ShadowColor"));
}

// The oval.

void OvalShape::Clip(StClipRgnState& state) { mRect.ClipOval(state); }
void OvalShape::Frame() { mRect.FrameOval(); }
void OvalShape::Clip(DC* dc) { mRect.ClipOval(dc); }
void OvalShape::Frame(DC* dc) { mRect.FrameOval(dc); }
void OvalShape::Fill(DC* dc) { mRect.PaintOval(dc); }

// Shapes with an outline of their own.

void PathShape::Clip(DC* dc) { Outline()->Clip(dc); }
// The outline is built from mRect at the moment of the call and lives until the statement ends, so
// a change to mRect reaches the next call.
void PathShape::Frame(DC* dc) { Outline()->Frame(dc); }
void PathShape::Fill(DC* dc) { Outline()->Fill(dc); }

void DiamondShape::Clip(StClipRgnState& state) { mRect.ClipDiamond(state); }
void DiamondShape::Frame() { mRect.FrameDiamond(); }
std::unique_ptr<SShape> DiamondShape::Outline() const {
    return std::make_unique<SDiamondShape>(mRect);
}
SRect DiamondShape::AdjustTitleRect(const SRect& r) {
    SRect title = r;
    title.Inset(short(r.Width() / 6), 0);
    return title;
}

namespace {

// How far a tag's point reaches into the title.
int TagInset(const SRect& r) {
    // The point is half the height deep, but at most the width less 5, and half that depth is
    // taken from the title. A tag 100 by 40 gives 20, hence 10; one 12 by 40 gives 7, hence 3.
    const long m = std::min(std::lround(0.5 * r.Height()), long(r.Width() - 5));
    return int(m / 2);
}

} // namespace

void TagLeftShape::Clip(StClipRgnState& state) { mRect.ClipLeftTag(state); }
void TagLeftShape::Frame() { mRect.FrameLeftTag(); }
std::unique_ptr<SShape> TagLeftShape::Outline() const {
    return std::make_unique<SLeftTagShape>(mRect);
}
SRect TagLeftShape::AdjustTitleRect(const SRect& r) {
    SRect title = r;
    title.SetLeft(r.Left() + TagInset(r));
    return title;
}

void TagRightShape::Clip(StClipRgnState& state) { mRect.ClipRightTag(state); }
void TagRightShape::Frame() { mRect.FrameRightTag(); }
std::unique_ptr<SShape> TagRightShape::Outline() const {
    return std::make_unique<SRightTagShape>(mRect);
}
SRect TagRightShape::AdjustTitleRect(const SRect& r) {
    SRect title = r;
    title.SetRight(r.Right() - TagInset(r));
    return title;
}

// The lozenge overrides no port forms, so on a port the base's empty Clip and Frame run.
std::unique_ptr<SShape> LozengeShape::Outline() const {
    return std::make_unique<SLozengeShape>(mRect);
}
SRect LozengeShape::AdjustTitleRect(const SRect& r) {
    SRect title = r;
    title.Inset(short(r.Width() / 8), 0);
    return title;
}

// Only the outline differs from the lozenge; the title still loses an eighth of the width at each
// end.
std::unique_ptr<SShape> BiTagShape::Outline() const { return std::make_unique<SBiTagShape>(mRect); }

namespace {

// The bubble's and cloud's title keeps to the body above the tail.
SRect BubbleTitle(const SRect& r) {
    SRect title = r;
    title.Inset(short(r.Width() / 8), 0);
    // The inset leaves the top alone, so the title keeps the upper 0.8 of the full height: 40 of
    // 50 pixels.
    title.SetBottom(title.Top() + int(0.8 * r.Height()));
    return title;
}

} // namespace

std::unique_ptr<SShape> BubbleShape::Outline() const {
    return std::make_unique<SBubbleShape>(mRect);
}
SRect BubbleShape::AdjustTitleRect(const SRect& r) { return BubbleTitle(r); }

std::unique_ptr<SShape> CloudShape::Outline() const { return std::make_unique<SCloudShape>(mRect); }
SRect CloudShape::AdjustTitleRect(const SRect& r) { return BubbleTitle(r); }

std::unique_ptr<SShape> LeafShape::Outline() const {
    return std::make_unique<SLeafShape>(mRect, mForm.base, mForm.tip, mForm.bend, mForm.direction);
}
// The right edge is worked out from the width left after the left edge has moved, so the two steps
// cannot be swapped. With direction set, base and tip 0.5 and a rectangle from 0 to 200, the left
// becomes 25 and the right 200 - 0.125 * 175, cut to 178.
SRect LeafShape::AdjustTitleRect(const SRect& r) {
    SRect title = r;
    const double w = r.Width();
    if (mForm.direction) {
        title.SetLeft(int(r.Left() + 0.25 * (1 - mForm.tip) * w));
        title.SetRight(int(r.Right() - 0.25 * mForm.base * (r.Right() - title.Left())));
    } else {
        title.SetLeft(int(r.Left() + (mForm.base / 6.0) * w));
        title.SetRight(int(r.Right() - 0.25 * (1 - mForm.tip) * (r.Right() - title.Left())));
    }
    return title;
}

std::unique_ptr<SShape> LotusShape::Outline() const {
    return std::make_unique<SLotusShape>(mRect, mForm.base, mForm.tip, mForm.bend, mForm.direction);
}
// Only the direction counts here, not base or tip. When set, a quarter is taken from the left and
// the right edge stays; otherwise 0 to 200 becomes 30 to 174, the second cut being 15% of the
// remaining 170.
SRect LotusShape::AdjustTitleRect(const SRect& r) {
    SRect title = r;
    const double w = r.Width();
    if (mForm.direction) {
        title.SetLeft(int(r.Left() + 0.25 * w));
    } else {
        title.SetLeft(int(r.Left() + 0.15 * w));
        title.SetRight(int(r.Right() - 0.15 * (r.Right() - title.Left())));
    }
    return title;
}

// The banner has no title rule of its own, so its title keeps the whole rectangle.
std::unique_ptr<SShape> BannerShape::Outline() const {
    return std::make_unique<SBannerShape>(mRect, mForm.base, mForm.tip, mForm.bend,
                                          mForm.direction);
}
