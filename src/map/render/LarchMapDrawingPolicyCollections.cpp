// The application map's collections and adornments: agents and containers with their tinted
// interiors and children in miniature, and adornments as translucent areas with a border, a
// picture and a large title.

#include "foundation/UnicodeString.h"
#include "map/render/LarchMapDrawingPolicy.h"
#include "map/render/LayoutInfo.h"
#include "map/render/LayoutMap.h"
#include "map/render/SShape.h"
#include "map/render/Shape.h"
#include "model/Adornment.h"
#include "model/Node.h"
#include "platform/DC.h"
#include "toolbox/framework/LException.h"
#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/PictureImage.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/Memory.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr unsigned long kThreeQuarters = 49152;
constexpr unsigned long kHalf = 32768;
constexpr unsigned long kOpaque = 65535;

// Saves the context and restores it however the drawing ends.
class StContext {
public:
    // The DC is borrowed and must outlive this object. Copying is barred because a copy would
    // restore once more than was saved.
    explicit StContext(DC* dc) : mDC(dc) { mDC->Save(); }
    ~StContext() { mDC->Restore(); }
    StContext(const StContext&) = delete;
    StContext& operator=(const StContext&) = delete;

private:
    DC* mDC;
};

} // namespace

// Draws the collection's own body and title through DrawNode, then its children clipped to the
// body, then the overlay. DrawInteriorNode calls back here for a child that is itself a
// collection.
void LarchMapDrawingPolicy::DrawCollection(const LayoutInfo* info, const Rect&, LayoutMap& map,
                                           bool) const {
    if (!info)
        return;
    const Node* node = info->node;
    if (!node)
        Throw_(err_NilPointer);
    DC* dc = GetDC();
    StColorState colours;
    StClipRgnState clip;
    StContext saved(dc);
    const SRect r = info->rect;
    DrawNode(info, r, 1);
    // A collection marked as inside another ends with its own body and title, which keeps the
    // recursion from going on into its children.
    if (info->inside)
        return;
    const SRect body = BodyRect(info, r);
    // The bodies pair agents with the agent outline; the clip takes the other one.
    std::unique_ptr<SShape> outline;
    if (node->IsAgent())
        outline = std::make_unique<SContainerShape>(r, mCorner);
    else
        outline = std::make_unique<SAgentShape>(r, mCorner);
    if (node->Son() || node->IsAgent()) {
        // The clip is narrowed for both ways of drawing: ClipRect and ClipRounded for QuickDraw,
        // and the two Clip calls for the context. The scoped objects put both back when the block
        // ends, before the overlay is drawn.
        ClipRect(body.GetMacRect());
        StClipRgnState rounded;
        r.ClipRounded(mCorner, rounded);
        StContext inner(dc);
        body.Clip(dc);
        outline->Clip(dc);
        const int corner = mCorner;
        // Miniatures need smaller corners: a radius of 12 with an InteriorScale of 3 becomes 4. A
        // scale of 1 or less leaves the radius alone, so it is never enlarged.
        const double k = node->GetDouble("InteriorScale");
        if (k > 1.0)
            mCorner = int(mCorner / k);
        // Adornments of the interior lie under its notes.
        for (const bool adornments : {true, false})
            for (const Node* child = node->Son(); child; child = child->Brother())
                if (child->IsAdornment() == adornments)
                    DrawInteriorNode(map.Get(child), body, map);
        // mCorner belongs to the whole policy, so the outlines drawn after this interior need the
        // full radius back.
        mCorner = corner;
    }
    outline.reset();
    // Comes after the children, so a plot pattern and the badge lie over the miniatures.
    BodyOverlay(info, body);
}

void LarchMapDrawingPolicy::DrawInteriorNode(const LayoutInfo* info, const SRect& body,
                                             LayoutMap& map) const {
    if (!info || !info->visible || !info->node)
        return;
    StColorState colours;
    const Node* node = info->node;
    node->GetColor().Foreground();
    // A child wholly outside the visible body is skipped before any drawing is set up for it.
    if (!body.Overlaps(info->rect))
        return;
    StClipRgnState clip;
    const Rect& area = *info->rect.GetMacRect();
    if (node->IsAgent() || node->Son())
        DrawCollection(info, area, map, false);
    else if (node->IsAdornment())
        DrawAdornment(info, area, map, false);
    else
        DrawNode(info, info->rect, 0);
}

PColor LarchMapDrawingPolicy::InteriorColor(const LayoutInfo* info) const {
    const Node* node = info->node;
    const double f = info->inside ? 0.65 : 0.25;
    return node->GetColor().Mix(node->GetColor("MapBackgroundColor"), f);
}

// Paints from back to front: shadow, interior, title bar, frame. Each stage has its own StContext,
// so a clip, shadow or opacity set for one does not carry into the next.
void LarchMapDrawingPolicy::DrawCollectionBody(const LayoutInfo* info, const SRect& rect,
                                               const SShape& outline) const {
    const Node* node = info ? info->node : nullptr;
    if (!node)
        return;
    DC* dc = GetDC();
    StClipRgnState clip;
    StColorState colours;
    StContext saved(dc);
    const PColor c = node->GetColor();
    Opaque(kThreeQuarters);
    const PColor m = InteriorColor(info);
    m.Foreground();
    {
        // The shadow is confined to this first fill of the outline; otherwise the interior, title
        // bar and frame would each cast one.
        StContext shadow(dc);
        SetShadow(info);
        PColor::GetBackground().Fill(dc);
        outline.Fill(dc);
    }
    {
        StContext interior(dc);
        // The background is filled over a plain rectangle, so this clip is what gives it the
        // outline's shape. The title bar below needs the same.
        outline.Clip(dc);
        FillBackground(info, rect, m);
    }
    {
        StContext bar(dc);
        c.Foreground();
        Opaque(kHalf);
        c.Fill(dc);
        c.Stroke(dc);
        outline.Clip(dc);
        dc->Opacity(Opacity(info));
        TitleBarRect(info, rect).Fill(dc, c, 1.0);
    }
    {
        // Drawn last, over the edges of the interior and bar, and after their clips have ended, so
        // the outline no longer cuts away the outer half of the stroke.
        StContext frame(dc);
        GetBorderColor(node).Stroke(dc);
        dc->PenSize(ScaledBorder(info));
        dc->Dash(node->GetDouble("BorderDash"));
        dc->Opacity(Opacity(info));
        outline.Frame(dc);
    }
}

void LarchMapDrawingPolicy::DrawAgentBody(const LayoutInfo* info, const SRect& rect) const {
    // The radius is read at the time of drawing, so an outline drawn within an interior takes the
    // reduced mCorner.
    DrawCollectionBody(info, rect, SAgentShape(rect, mCorner));
}

void LarchMapDrawingPolicy::DrawContainerBody(const LayoutInfo* info, const SRect& rect) const {
    DrawCollectionBody(info, rect, SContainerShape(rect, mCorner));
}

void LarchMapDrawingPolicy::BodyOverlay(const LayoutInfo* info, const SRect& body) const {
    const Node* node = info ? info->node : nullptr;
    if (!node)
        return;
    StClipRgnState clip;
    StPenState pen;
    StColorState colours;
    StTextState text;
    const std::string pattern = node->GetString("Pattern");
    // Only agents and notes with children get the plot; the badge below is drawn with or without
    // it.
    if (IsPlot(pattern) && (node->IsAgent() || node->Son()))
        FillWithGradient(info, body, pattern);
    SRect b = body;
    const int border = ScaledBorder(info);
    b.Inset(short(border), short(border));
    DrawBadge(node, BadgeRect(info, b), false);
}

void LarchMapDrawingPolicy::DrawAdornment(const LayoutInfo* info, const Rect&, LayoutMap&,
                                          bool selected) const {
    if (!info)
        return;
    StColorState colours;
    StClipRgnState clip;
    // A record without a scale counts as standard size, which makes the later scale /
    // StandardScale() ratio 1.
    const double scale = info->scale != 0 ? info->scale : StandardScale();
    DrawAdornmentBody(info, info->rect, scale);
    // Handles, widgets, lock and sticky mark are for a selected adornment on the map itself, not
    // for a miniature.
    if (selected && !info->inside) {
        const Rect& r = *info->rect.GetMacRect();
        DrawHandles(info, info->rect);
        DrawWidgets(info, r);
        DrawLock(info->node, r);
        DrawSticky(info->node, r);
    }
}

double LarchMapDrawingPolicy::AdornmentTitleSize(const LayoutInfo* info, double scale) const {
    // A text size of 24 at half the standard scale gives 12; inside a container with an
    // InteriorScale of 2 that falls to 6, which is under 8 and so returns 0. The caller must pass
    // a record with a node.
    double size = info->node->MapTextSize(24) * scale / StandardScale();
    if (info->inside) {
        const double k = InteriorScaleOf(info);
        if (k > 0)
            size /= k;
    }
    return size < 8 ? 0.0 : size;
}

// A note with a Shape draws through that object alone. Without one, the area, fill, border and
// picture are painted here in that order, each over the last. The title follows in both cases.
void LarchMapDrawingPolicy::DrawAdornmentBody(const LayoutInfo* info, const SRect& rect,
                                              double scale) const {
    if (!info || !info->node)
        Throw_(err_NilPointer);
    const Node* node = info->node;
    DC* dc = GetDC();
    StContext saved(dc);
    StTextState text;
    PColor c = node->GetColor();
    PColor c2 = node->GetColor("Color2");
    c.Foreground();
    const Node* container = node->Father();
    const PColor pg = container ? container->GetColor("MapBackgroundColor") : PColor::White();
    const int m = ScaledBorder(info);
    std::unique_ptr<Shape> shape = Shape::Create(node->GetString("Shape"), node, rect);
    bool clear = false;
    if (shape) {
        const ShapeRecord record = RecordOf(info);
        shape->Draw(dc, &record, 0.5, GetFills());
    } else {
        if (!IsTransparent(node, "Color")) {
            const double alpha = info->inside ? 0.25 : 0.5;
            c.SetAlpha(alpha);
            c2.SetAlpha(alpha);
            rect.PaintTransparent(dc, node->GetString("Pattern"), c, c2);
            DrawFill(info, rect);
        } else {
            // Nothing of the adornment's own colour is painted, so the title's ink is chosen
            // further down against the container's map background instead.
            clear = true;
        }
        DrawAdornmentBorder(info, rect, scale);
        // A divider is finished once its line is drawn: it has no picture and no title.
        if (IsDivider(info))
            return;
        DrawPicture(node, rect, scale);
    }
    const std::string name = node->DisplayName();
    if (name.empty())
        return;
    // The shape may set the title in a different area from the full rectangle.
    SRect t = shape ? shape->AdjustTitleRect(rect) : rect;
    const double size = AdornmentTitleSize(info, scale);
    if (size == 0)
        return;
    ChooseFont(node).Use(dc, int(std::lround(size)));
    PColor ink;
    if (clear) {
        ink = ChooseTextColor(node, pg);
        pg.Overlay();
    } else {
        ink = ChooseTextColor(node, c);
        c.NoBlend();
        c.Background();
    }
    ink.Stroke(dc);
    ink.Fill(dc);
    t.Inset(4, short(m));
    // Inset takes 4 pixels off each side, so an adornment 28 wide leaves 20 and shows no title,
    // while one 29 wide does.
    if (t.Width() > 20)
        t.Draw(dc, UnicodeString(name, true), ChooseAlignment(node), nullptr);
}

double LarchMapDrawingPolicy::RingStrength(int ring, int border) {
    // Falls in equal steps from 2.0 at the outer ring: a border of 4 gives 2.0, 1.5, 1.0 and 0.5.
    // The border must be at least 1, as it divides.
    return 2.0 - (2.0 / border) * ring;
}

void LarchMapDrawingPolicy::DrawAdornmentBorder(const LayoutInfo* info, const SRect& rect,
                                                double) const {
    const Node* node = info ? info->node : nullptr;
    // An automatic border follows the body: when Color is transparent, it is left out too.
    if (!node || IsTransparent(node, "BorderColor") ||
        (IsAutomatic(node, "BorderColor") && IsTransparent(node, "Color")))
        return;
    DC* dc = GetDC();
    StContext saved(dc);
    StPenState pen;
    StColorState colours;
    // Capped at half of each side so that opposite borders cannot cross: a border of 5 on a body
    // 100 by 6 becomes 3.
    int b = std::min({ScaledBorder(info), rect.Height() / 2, rect.Width() / 2});
    const bool divider = IsDivider(info);
    if (b < 1 && divider)
        b = 1;
    const PColor col = GetBorderColor(node);
    col.Foreground();
    col.Stroke(dc);
    Opaque(kThreeQuarters);
    col.Blend();
    dc->Dash(node->GetDouble("BorderDash"));
    if (divider) {
        dc->Opacity(1.0);
        SRect line = rect;
        // A line of at least one pixel, whichever way the divider runs.
        if (line.Height() < 1)
            line.SetBottom(line.Top() + 1);
        if (line.Width() < 1)
            line.SetRight(line.Left() + 1);
        line.Fill(dc, col, 1.0);
        line.Frame(dc);
        return;
    }
    const int bevel = BevelType(node);
    if (bevel == kRaisedBevel) {
        SRect r = rect;
        // Works inward one pixel at a time, each ring weaker than the one outside it, and stops
        // early if the rectangle runs out. With b at 0 the loop is skipped, so RingStrength never
        // divides by zero.
        for (int i = 0; i < b && !r.IsEmpty(); ++i) {
            r.Bevel(dc, col, RingStrength(i, b));
            r.Inset(1, 1);
        }
    } else if (bevel != kNoBevel) {
        // Other bevels need no rings: one stroke with a pen as wide as the border does.
        dc->PenSize(b);
        rect.Frame(dc);
    }
    Opaque(kOpaque);
}

void LarchMapDrawingPolicy::DrawPicture(const Node* node, const SRect& rect, double scale) const {
    const auto* adornment = dynamic_cast<const Adornment*>(node);
    Handle picture = adornment ? adornment->GetPicture() : nullptr;
    if (!picture)
        return;
    // The handle from GetPicture is this method's to dispose of, and the destructor does so on
    // each of the returns below.
    struct Release {
        Handle h;
        ~Release() { DisposeHandle(h); }
    } release{picture};
    Rect frame;
    if (!GetPictureFrame(reinterpret_cast<PicHandle>(picture), &frame))
        return;
    const double f = scale / StandardScale();
    // Sized from the picture's own frame, not stretched to the adornment: 200 by 100 at half the
    // standard scale becomes 100 by 50. It sits at the top-left corner, and the clips cut off what
    // overhangs.
    SRect p(0, 0, int((frame.right - frame.left) * f), int((frame.bottom - frame.top) * f));
    p.Offset(short(rect.Left()), short(rect.Top()));
    DC* dc = GetDC();
    StClipRgnState clip;
    StContext saved(dc);
    ClipRect(rect.GetMacRect());
    rect.Clip(dc);
    CGContext* cg = dc->GetCG();
    // Without a graphics context there is nothing for cairo to draw into, so the rectangle draws
    // the picture handle itself.
    if (!cg) {
        p.DrawPicture(picture);
        return;
    }
    cairo_surface_t* image = toolbox::DecodePictureImage(
        reinterpret_cast<const unsigned char*>(*picture), std::size_t(GetHandleSize(picture)));
    if (!image) {
        // A format this platform cannot draw: the frame of where the picture would lie.
        PColor::Black().Stroke(dc);
        dc->PenSize(1.0);
        p.Frame(dc);
        return;
    }
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    // Zero image sides would divide by zero in the scale below, and a zero target side would give
    // cairo a matrix it cannot invert.
    if (w > 0 && h > 0 && p.Width() > 0 && p.Height() > 0)
        cg->Render([&](cairo_t* cr) {
            cairo_rectangle(cr, p.Left(), p.Top(), p.Width(), p.Height());
            cairo_clip(cr);
            // Moving before scaling keeps the offset in map pixels. After the scale, one unit is
            // one image pixel: an image 200 wide shown 100 wide uses a factor of 0.5.
            cairo_translate(cr, p.Left(), p.Top());
            cairo_scale(cr, double(p.Width()) / w, double(p.Height()) / h);
            cairo_set_source_surface(cr, image, 0, 0);
            cairo_paint(cr);
        });
    // Drops this method's own reference; cairo holds another for as long as a context has the
    // surface as its source.
    cairo_surface_destroy(image);
}
