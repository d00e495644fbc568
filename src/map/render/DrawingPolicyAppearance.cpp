// What every drawing policy shares of a note's look: borders, bevels, text and border
// colours, the age tint, pattern, bar and plot fills, named fills, shadows, badges, the link
// widget, the folded corner, the text indicator and the page icon.

#include "foundation/STime.h"
#include "map/render/DrawingPolicy.h"
#include "map/render/Fills.h"
#include "map/render/LayoutInfo.h"
#include "map/render/Plot.h"
#include "map/render/Shape.h"
#include "model/Node.h"
#include "platform/DC.h"
#include "platform/PNGImage.h"
#include "platform/SLine.h"
#include "toolbox/gfx/QuickDraw.h"

#include <algorithm>
#include <cmath>

namespace {

// Full strength, both for a colour channel and for an opacity level.
constexpr unsigned long kOpaque = 65535;

// Maps a level of 0 to 65535 onto 0.0 to 1.0 without clamping, so the caller keeps the level in
// range.
double Alpha(long level) { return double(level) / 65535.0; }

// A line of one pixel in the colour.
void Line(DC* dc, int x1, int y1, int x2, int y2, const PColor& c) {
    SLine(short(x1), short(y1), short(x2), short(y2)).Draw(dc, c, 1);
}

} // namespace

// Scales the stored border from the standard zoom to the given one and rounds it. A border of 2 is
// 2 pixels at scale 36 and 1 at scale 18; a border of 1 vanishes at scale 10. Unlike the overload
// for a layout record, it makes no exception for dividers or for notes inside a container.
int DrawingPolicy::ScaledBorder(const Node* node, double scale) const {
    const long b = node ? node->GetLong("Border") : 0;
    if (b == 0)
        return 0;
    return int(std::lround(double(b) * scale / kStandardScale));
}

int DrawingPolicy::ScaledBorder(const LayoutInfo* info) const {
    const Node* node = info ? info->node : nullptr;
    if (!node)
        return 0;
    const double b = node->GetDouble("Border");
    // Catches zero, fractions below one and values that are not numbers. A divider still gets one
    // pixel, so that an adornment without width or height stays visible.
    if (!(b >= 1))
        return IsDivider(info) ? 1 : 0;
    // Inside a container a border is one pixel, whatever its stored width and the scale.
    if (info->inside)
        return 1;
    return int(std::lround(b * info->scale / kStandardScale));
}

// An adornment counts as a divider when either of its dimensions is zero or less.
bool DrawingPolicy::IsDivider(const LayoutInfo* info) const {
    const Node* node = info ? info->node : nullptr;
    return node && node->IsAdornment() &&
           (node->GetDouble("Height") <= 0 || node->GetDouble("Width") <= 0);
}

// An empty, normal or automatic setting is decided by the kind of note: plain for adornments,
// containers and agents, raised for the rest. An unrecognised word gives no bevel.
int DrawingPolicy::BevelType(const Node* node) const {
    const std::string s = node->GetString("BorderBevel");
    if (s == "raised")
        return kRaisedBevel;
    if (s == "plain")
        return kPlainBevel;
    if (s == "none")
        return kNoBevel;
    if (s.empty() || s == "normal" || s == "automatic")
        return node->IsAdornment() || node->HasChildren() || node->IsAgent() ? kPlainBevel
                                                                             : kRaisedBevel;
    return kNoBevel;
}

PColor DrawingPolicy::ChooseTextColor(const Node* node, const PColor& background) const {
    return ChooseTextColor(node, background, PColor::White(), PColor::Black());
}

// Besides returning the colour, this makes it the port's foreground, so a caller that only wants
// the value must guard the colour state, as GetBorderColor does.
PColor DrawingPolicy::ChooseTextColor(const Node* node, const PColor& background,
                                      const PColor& light, const PColor& dark) const {
    const std::string s = node ? node->GetString("NameColor") : std::string();
    if (s.empty() || s == "automatic" || s == "transparent") {
        const PColor c = s == "transparent" ? PColor::GetBackground() : background;
        // Blue counts slightly less than red and green, so white scores 2.9. Yellow scores 2.0 and
        // gets the dark text; pure blue scores 0.9 and gets the light one.
        const double lightness = c.Red() / 65535.0 + c.Green() / 65535.0 + 0.9 * c.Blue() / 65535.0;
        const PColor answer = lightness > 1.5 ? dark : light;
        answer.Foreground();
        return answer;
    }
    // The node cannot be null here, because a missing node yields an empty name and takes the
    // branch above.
    const PColor answer = node->TranslateColor(s);
    answer.Foreground();
    return answer;
}

PColor DrawingPolicy::GetBorderColor(const Node* node) const {
    if (node->GetString("BorderColor") != "automatic")
        return node->GetColor("BorderColor");
    PColor c = node->GetColor();
    if (node->GetString("BorderBevel") == "plain") {
        // Choosing a text colour sets the pen; a border colour leaves it as it was.
        StColorState colours;
        c = c.Mix(ChooseTextColor(node, c), 0.5);
    }
    return c;
}

// An alias takes its age from its original. Within the first day red and green rise from 57344
// towards 65535 while blue stays full, which fades the blue tint to white.
PColor DrawingPolicy::Yellowed(const Node* node) const {
    const Node* original = node->Original();
    double d = STime().DaysSince(STime(original->Modified()));
    if (!(d > 0))
        d = 0; // a time in the future, too
    if (d < 1) {
        const auto x = (unsigned long)(65535 - 8191 * (1 - d));
        return PColor(x, x, kOpaque);
    }
    // Blue drops by 8192 for each tenfold age: 57343 at 10 days, and 32767 at 10,000 days, where
    // the cap stops it.
    const double l = std::min(std::log10(d), 4.0);
    const double blue = std::min(65535.0, 65535 - 8192 * l);
    return PColor(kOpaque, kOpaque, (unsigned long)blue);
}

// Sets the blend weight and mode in the port, and on a Quartz context the opacity as well. The
// setting outlasts the call, so a caller that wants it undone must save and restore.
void DrawingPolicy::Opaque(unsigned long level) const {
    const PColor weight(level, level, level);
    weight.Opaque();
    weight.Blend();
    if (GetDC()->IsQuartz())
        GetDC()->Opacity(Alpha(long(level)));
}

void DrawingPolicy::BevelRect(const LayoutInfo* info, const SRect& r, int alpha, bool barOnly,
                              bool withShadow, bool noBorder) const {
    const Node* node = info ? info->node : nullptr;
    if (!node)
        return;
    // Agents and containers are always rectangles.
    const std::string shapeName =
        node->IsAgent() || node->HasChildren() ? std::string() : node->GetString("Shape");
    // With barOnly set a plot pattern is dropped, while bars and gradients still go through.
    std::string pattern = node->GetString("Pattern");
    if (barOnly && IsPlot(pattern))
        pattern.clear();
    const int border = noBorder ? 0 : ScaledBorder(info);
    // A named shape draws itself, fills included, and ends the method; the rectangle below is for
    // notes where Create returns none.
    if (std::unique_ptr<Shape> shape = Shape::Create(shapeName, node, r)) {
        const ShapeRecord record = RecordOf(info);
        shape->Draw(GetDC(), &record, Alpha(alpha), GetFills());
        return;
    }
    DC* dc = GetDC();
    const int bevel = BevelType(node);
    const PColor colour = node->GetColor();
    // An opaque body covers its whole rectangle and hides everything of its shadow but what
    // falls outside: the shadow is cast once, for the rectangle, instead of by each ring and
    // the fill in turn.
    const bool castOnce = withShadow && alpha >= 65535 && colour.Alpha() >= 1.0 &&
                          (bevel == kNoBevel || bevel == kRaisedBevel);
    if (castOnce)
        DrawShadow(info, r);
    dc->Save();
    // The shadow is set between Save and Restore, so it ends with this body and does not spread to
    // later drawing.
    if (withShadow && !castOnce)
        SetShadow(info);
    dc->Opacity(Alpha(alpha));
    BevelRect(info, r, GetBorderColor(node), colour, node->GetColor("Color2"), pattern, border,
              bevel, alpha, info->inside != 0);
    dc->Restore();
    // Runs after Restore, so the named fill has neither the body's shadow nor its opacity, only
    // its own FillOpacity.
    DrawFill(info, r);
}

// Draws from the outside in: the bevel narrows r, then the flat colour and the pattern fill what
// is left. The unnamed second colour is not used; FillWithGradient reads Color2 from the note
// again.
void DrawingPolicy::BevelRect(const LayoutInfo* info, const SRect& rect, const PColor& frame,
                              const PColor& color, const PColor&, const std::string& pattern,
                              int border, int bevelType, int alpha, bool) const {
    DC* dc = GetDC();
    StPenState pen;
    StColorState colours;
    SRect r = rect;
    frame.Foreground();
    frame.Stroke(dc);
    Opaque(kOpaque);
    dc->Save();
    dc->Opacity(Alpha(alpha));
    if (bevelType != kNoBevel) {
        int b = std::clamp(border, 0, 20);
        // Keeps the border to a quarter of each side, so a body remains. A border of 8 on a
        // rectangle 12 pixels high becomes 3.
        b = std::min({b, r.Height() / 4, r.Width() / 4});
        if (bevelType == kPlainBevel) {
            // A border of 5 insets the rectangle by 2, strokes it with a pen of 5, then insets it
            // by 2 again before the fill.
            const int i = (b - 1) / 2;
            r.Inset(short(i), short(i));
            dc->Dash(info && info->node ? info->node->GetDouble("BorderDash") : 0.0);
            dc->PenSize(b);
            r.Frame(dc);
            dc->Dash(0);
            r.Inset(short(i), short(i));
        } else {
            // Raised: rings from strength 1.5 at the edge down to 0.5 inside.
            const double step = b < 2 ? 1.0 : 1.0 / (b - 1);
            // With three rings the strengths are 1.5, 1.0 and 0.5. The size test stops the loop
            // once the insets have used the rectangle up.
            for (int k = 0; k < b && r.Width() > 0 && r.Height() > 0; ++k) {
                if (bevelType == kRaisedBevel)
                    r.Bevel(dc, frame, 1.5 - step * k);
                r.Inset(1, 1);
            }
        }
    }
    // The clamp matters because a negative alpha would turn into a huge unsigned level.
    Opaque((unsigned long)std::max(alpha, 0));
    color.Foreground();
    r.Fill(dc, color, 1.0);
    // The flat fill above may still cast a shadow; switching it off here keeps the pattern from
    // casting a second one over the body.
    dc->NoShadow();
    dc->PenSize(1.0);
    FillWithGradient(info, r, pattern);
    dc->Restore();
}

void DrawingPolicy::BevelBar(const LayoutInfo* info, const SRect& r) const {
    // Converts the policy's opacity of 0.0 to 1.0 into the 16-bit level BevelRect expects, and
    // asks for no shadow and no border.
    BevelRect(info, r, int(Opacity(info) * 65535), true, false, true);
}

void DrawingPolicy::FillWithGradient(const LayoutInfo* info, const SRect& r) const {
    if (info && info->node)
        FillWithGradient(info, r, info->node->GetString("Pattern"));
}

void DrawingPolicy::FillWithGradient(const LayoutInfo* info, const SRect& r,
                                     const std::string& pattern) const {
    if (info && info->node)
        DoFill(info, pattern, r, info->node->GetColor(), info->node->GetColor("Color2"));
}

void DrawingPolicy::FillWithGradient(const LayoutInfo* info, const SRect& r,
                                     const PColor& c) const {
    if (info && info->node)
        DoFill(info, info->node->GetString("Pattern"), r, c, info->node->GetColor("Color2"));
}

void DrawingPolicy::FillBackground(const LayoutInfo* info, const SRect& r, const PColor& c) const {
    if (!info || !info->node)
        return;
    std::string pattern = info->node->GetString("Pattern");
    // A plot belongs to the note's body, so a background drops the pattern.
    if (IsPlot(pattern))
        pattern.clear();
    DoFill(info, pattern, r, c, info->node->GetColor("Color2"));
}

void DrawingPolicy::DoFill(const LayoutInfo* info, const std::string& pattern, const SRect& r,
                           const PColor& first, const PColor& second) const {
    // Plots must be tested before bars: a pattern starting with "bargraph" also starts with "bar"
    // and would otherwise be drawn as a plain bar.
    if (IsPlot(pattern))
        DrawGraph(info, pattern, r, first, second);
    else if (IsBarPattern(pattern))
        BarRect(info ? info->node : nullptr, r, pattern, first, second);
    else if (!r.GradientFill(GetDC(), pattern, first, second))
        r.Fill(GetDC(), first, 1.0);
}

bool DrawingPolicy::IsBarPattern(const std::string& p) const {
    return p.starts_with("bar") || p.starts_with("vbar");
}

bool DrawingPolicy::IsPlot(const std::string& p) const {
    return p.starts_with("plot") || p.find("bargraph") != std::string::npos;
}

void DrawingPolicy::DrawGraph(const LayoutInfo* info, const std::string& pattern, const SRect& r,
                              const PColor& first, const PColor& second) const {
    if (!info || !info->node)
        return;
    // The plot is confined to the policy's body rectangle, but without points the flat colour
    // fills the whole of r.
    Plot plot(info->node, pattern, BodyRect(info, r), first, second);
    if (plot.Points() > 0)
        plot.Draw(GetDC());
    else
        r.Fill(GetDC(), first, 1.0);
}

void DrawingPolicy::BarRect(const Node* node, const SRect& r, const std::string& pattern,
                            const PColor& first, const PColor& second) const {
    // Must come before the first character is read below.
    if (pattern.empty())
        return;
    // A bare "vbar" is vertical here too.
    const bool vertical = pattern[0] == 'v';
    Shape::FillBar(GetDC(), r, Shape::BarFraction(node, pattern), vertical, first, second);
}

void DrawingPolicy::DrawFill(const LayoutInfo* info, const SRect& rect) const {
    const Node* node = info ? info->node : nullptr;
    if (!node)
        return;
    SRect r = rect;
    const int b = ScaledBorder(info);
    // The fill stays within the border, and what is left must exceed 3 pixels each way. A note 10
    // pixels high with a border of 4 leaves 2 and gets no fill.
    r.Inset(short(b), short(b));
    const std::string name = node->GetString("Fill");
    if (r.Height() <= 3 || r.Width() <= 3 || name.empty())
        return;
    DC* dc = GetDC();
    dc->Save();
    dc->Opacity(node->GetDouble("FillOpacity"));
    GetFills()->Draw(dc, name, r);
    dc->Restore();
}

// Leaves the shadow switched on in the context, so the caller must wrap it in Save and Restore.
// Without Quartz or the note's Shadow flag it changes nothing.
void DrawingPolicy::SetShadow(const LayoutInfo* info) const {
    const Node* node = info ? info->node : nullptr;
    if (!GetDC()->IsQuartz() || !node || !node->GetBoolean("Shadow"))
        return;
    double factor = 1.0;
    if (info->inside) {
        const Node* container = node->Father();
        const double k = container ? container->GetDouble("InteriorScale") : 1.0;
        // An interior scale of 2 halves a distance of 6 to 3. Scales below 1 are ignored, which
        // rules out a division by zero and keeps the shadow within the margin DrawnBounds allows.
        if (k >= 1.0)
            factor = k;
    }
    const double d = node->GetDouble("ShadowDistance") / factor;
    const double blur = node->GetDouble("ShadowBlur") / factor;
    GetDC()->Shadow(d, -d, blur, node->GetColor("ShadowColor"));
}

void DrawingPolicy::DrawShadow(const LayoutInfo* info, const SRect& r) const {
    const Node* node = info ? info->node : nullptr;
    DC* dc = GetDC();
    if (!dc->IsQuartz() || !node || !node->GetBoolean("Shadow"))
        return;
    dc->Save();
    SetShadow(info);
    // The rectangle is filled only to cast the shadow; BevelRect then paints the body over it.
    r.Fill(dc, PColor::GetBackground(), 1.0);
    dc->Restore();
}

void DrawingPolicy::DrawBadge(const Node* node, const SRect& r, bool) const {
    const std::string name = node ? node->GetString("Badge") : std::string();
    if (name.empty() || r.IsEmpty())
        return;
    StPenState pen;
    StColorState colours;
    PNGBadge badge(name);
    if (badge.IsValid())
        badge.Draw(GetDC(), r);
}

void DrawingPolicy::DrawLinkWidget(const LayoutInfo* info, const SRect& rect) const {
    const SRect r = GetLinkWidgetRect(info, rect);
    // The base class gives an empty rectangle, so a policy shows the widget only if it overrides
    // GetLinkWidgetRect.
    if (r.IsEmpty())
        return;
    // Loaded on the first draw and then shared by every policy.
    static PNGImage arrowLink("arrowlink.png");
    arrowLink.Draw(GetDC(), r);
}

void DrawingPolicy::DrawDogEar(const LayoutInfo* info, const SRect& rect) const {
    const Node* node = info ? info->node : nullptr;
    if (!node)
        return;
    // The fold is 7 pixels at scale 36, is left out below scale 15 and stops growing at 24 pixels,
    // from scale 120 on.
    int n = int(info->scale / 5);
    if (n <= 2)
        return;
    n = std::min(n, 24);
    DC* dc = GetDC();
    dc->Save();
    StPenState pen;
    StColorState colours;
    const PColor ink = node->GetColor();
    const PColor paper = Yellowed(node);
    ink.Foreground();
    paper.Background();
    SRect corner(rect.Right() - n, rect.Bottom() - n, rect.Right(), rect.Bottom());
    const int b = ScaledBorder(info);
    // Moves the fold in from the corner by the border's width, so it does not cover the frame.
    corner.Offset(short(-b), short(-b));
    SRect erased = corner;
    erased.Inset(1, 1);
    if (!erased.IsEmpty())
        erased.Fill(dc, paper, 1.0);
    const int l = corner.Left(), t = corner.Top(), r = corner.Right(), bt = corner.Bottom();
    Line(dc, l, t, l, bt, ink);
    Line(dc, l, t, r, t, ink);
    // The diagonal from top right to bottom left is the crease; the right and bottom sides get no
    // line.
    Line(dc, r, t, l, bt, ink);
    dc->Restore();
}

void DrawingPolicy::DrawTextIndicator(const Node* node, const SRect& rect) const {
    if (!node || node->HasText())
        return;
    StColorState colours;
    DC* dc = GetDC();
    dc->Save();
    const PColor grey(32768, 32768, 32768);
    grey.Foreground();
    grey.Stroke(dc);
    SRect r = rect;
    r.Inset(3, 3);
    r.Offset(-2, -1);
    r.FrameOval(dc);
    dc->Restore();
}

void DrawingPolicy::DrawIcon(const Node* node, const SRect& rect, bool) const {
    if (!node || rect.IsEmpty())
        return;
    DC* dc = GetDC();
    StColorState colours;
    if (node->GetBoolean("IsPrototype")) {
        dc->Save();
        const PColor tab = node->GetColor("MapPrototypeColor");
        tab.Foreground();
        tab.Fill(dc);
        rect.PaintOval(dc);
        dc->Restore();
    }
    SRect r = rect;
    // Centres a page about 14 pixels high, but past a margin of 4 only half the excess is added. A
    // rectangle 30 pixels high gives 8, which becomes 4 + 2 = 6.
    int v = (r.Height() - 14) / 2;
    if (v < 0)
        v = 0;
    else if (v > 4)
        v = 4 + (v - 4) / 2;
    r.Inset(2, short(v));
    // A note without text is measured by its pictures, so the page can still show content.
    long t = node->HasText() ? node->TextSize() : long(node->CountPictures());
    r.Inset(2, 0);
    // An empty note gets a page about half as high.
    if (t == 0)
        r.Inset(0, short(r.Height() / 4));

    dc->Save();
    // Keeps the one-pixel lines crisp; the Restore at the end brings smoothing back.
    dc->Antialias(false);
    r.Fill(dc, Yellowed(node), 1.0);
    const PColor outline = node->GetOutlineColor();
    outline.Foreground();
    outline.Stroke(dc);
    r.Frame(dc);
    // An ordinary note has a two-pixel band at the top of its page, an agent one at the bottom,
    // with its lower line left out when the priority is negative. An alias follows its original.
    // The page area then shrinks by the band so the text lines miss it.
    if (!node->Original()->IsAgent()) {
        Line(dc, r.Left(), r.Top(), r.Right() - 1, r.Top(), outline);
        Line(dc, r.Left(), r.Top() + 1, r.Right() - 1, r.Top() + 1, outline);
        r.SetTop(r.Top() + 2);
    } else {
        if (node->GetDouble("AgentPriority") >= 0)
            Line(dc, r.Left(), r.Bottom() - 1, r.Right() - 1, r.Bottom() - 1, outline);
        Line(dc, r.Left(), r.Bottom() - 2, r.Right() - 1, r.Bottom() - 2, outline);
        r.SetBottom(r.Bottom() - 2);
    }
    r.Inset(2, 1);
    // One text line for each factor of eight of the text's size.
    for (int y = r.Top() + 1; y <= r.Bottom(); y += 2) {
        // Dividing before the test means a size below 8 draws no line. A size of 100 goes to 12,
        // then 1, then 0, and so draws two lines, as far as the page has room.
        t /= 8;
        if (t == 0)
            break;
        Line(dc, r.Left(), y, r.Right() - 1, y, outline);
    }
    dc->Restore();
}
