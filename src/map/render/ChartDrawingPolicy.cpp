/*
 * Draws notes as the boxes of a chart running from left to right, and tells which part of a box a
 * point falls on. DrawNode paints the box, then its title, widget and dog-ear; Finish adds the
 * lines from parents to children, and TrackWidget follows a press on the widget. The geometry
 * helpers are shared by drawing and hit testing, so a change to one moves both. Drawing a title
 * also writes the rectangle it used back into the layout record.
 */
#include "map/render/ChartDrawingPolicy.h"

#include "document/Colors.h"
#include "foundation/UnicodeString.h"
#include "map/render/LayoutInfo.h"
#include "map/render/LayoutMap.h"
#include "map/render/PressTrack.h"
#include "map/render/SShape.h"
#include "map/render/SubtreeWalk.h"
#include "model/Node.h"
#include "platform/DC.h"
#include "platform/SLine.h"
#include "platform/SPoint.h"
#include "toolbox/gfx/QuickDraw.h"

#include <algorithm>

namespace {

// The drawing methods take const records, yet the title rectangle has to be stored in them; this
// cast is how.
LayoutInfo* Writable(const LayoutInfo* info) { return const_cast<LayoutInfo*>(info); }

void Line(DC* dc, int x1, int y1, int x2, int y2, const PColor& c) {
    SLine(short(x1), short(y1), short(x2), short(y2)).Draw(dc, c, 1);
}

int MiddleOf(const SRect& r) { return (r.Top() + r.Bottom()) / 2; }

} // namespace

// Zero stands for a note without a widget, and the callers rely on it. A scale of 40 gives 18
// pixels.
int ChartDrawingPolicy::WidgetHeight(const LayoutInfo* info) const {
    if (!info || !info->node || !info->node->HasChildren())
        return 0;
    return int(info->scale * 0.25 + 8.0);
}

SRect ChartDrawingPolicy::WidgetRect(const LayoutInfo* info, const SRect& r) const {
    const int height = WidgetHeight(info);
    if (height == 0)
        return SRect(0, 0, 0, 0);
    // The widget is half as wide as it is high and ends at the box's right edge. Height 18 in a
    // box with right edge 200 and middle 30 gives 191 to 200 across and 21 to 39 down.
    const int half = height / 2;
    const int middle = MiddleOf(r);
    return SRect(short(r.Right() - half), short(middle - half), r.Right(), short(middle + half));
}

// The triangle points right, its tip at the middle of the right edge.
SPolygon ChartDrawingPolicy::WidgetPolygon(const SRect& r) const {
    SPolygon triangle;
    triangle.Add(SPoint(r.Left(), r.Top()));
    triangle.Add(SPoint(r.Right(), MiddleOf(r)));
    triangle.Add(SPoint(r.Left(), r.Bottom()));
    return triangle;
}

int ChartDrawingPolicy::DogEarSize(const LayoutInfo*, const SRect& r) const {
    // The ear follows the text size but takes at most half the box's height and at most 24 pixels.
    // Text size 12 gives 12 in a box 40 high; a box 5 high gives 2, which is too small and becomes
    // 0.
    const int n = std::min(mTextSize, r.Height() / 2);
    if (n < 3)
        return 0;
    return std::min(n, 24);
}

// The note must not be null; the callers check before they ask.
PColor ChartDrawingPolicy::GetColor(const Node* node) const {
    return Colors::Lighter(Colors::Desaturate(node->GetColor()), 1);
}

SRect ChartDrawingPolicy::TitleRect(const LayoutInfo* info, const SRect& r) const {
    SRect t(short(r.Left() + 1), short(r.Top() + 1), short(r.Right() - 1), short(r.Bottom() - 1));
    const int ear = DogEarSize(info, r);
    // Room for the ear is kept whether or not the note has text, so titles of equal boxes start at
    // the same place.
    if (ear < t.Width())
        t.SetLeft(t.Left() + ear);
    if (info)
        Writable(info)->titleRect = t;
    return t;
}

int ChartDrawingPolicy::GetPart(const LayoutInfo* info, const SPoint& p) const {
    if (!info)
        return BackgroundPart();
    const SRect& r = info->rect;
    if (!r.PtInRect(p))
        return kNothingPart;
    // The widget lies within the right third, so it has to be tested before that third is.
    if (info->node && info->node->HasChildren() && WidgetRect(info, r).PtInRect(p))
        return kWidgetPart;
    // In a box from 0 to 90, points beyond 60 count as inside. The rest is split at the middle
    // height into before and after.
    if (p.x > r.Left() + 2 * r.Width() / 3)
        return kInsidePart;
    if (p.y < MiddleOf(r))
        return kBeforePart;
    return kAfterPart;
}

void ChartDrawingPolicy::DrawNode(const LayoutInfo* info, const SRect& r, unsigned char) const {
    const Node* node = info ? info->node : nullptr;
    if (!node)
        return;
    DC* dc = GetDC();
    StPenState pen;
    StColorState colours;
    dc->Save();
    const PColor ink = GetColor(node);
    ink.Foreground();
    ink.Stroke(dc);
    const PColor fill = node->GetColor();
    fill.Fill(dc);
    const bool selected = node->IsSelected();
    if (!node->HasChildren()) {
        if (selected)
            r.Fill(dc, fill, 1.0);
        else
            r.Frame(dc);
    } else {
        // The shape is given half the widget's height, the same figure by which DrawTitle shortens
        // the title of a note with children.
        const SChartShape shape(r, WidgetHeight(info) / 2);
        if (selected) {
            shape.Fill(dc);
            // This inner save confines the shape's clip to DrawFill; the title and widget are
            // drawn after it is lifted.
            dc->Save();
            shape.Clip(dc);
            DrawFill(info, r);
            dc->Restore();
        } else {
            shape.Frame(dc);
        }
    }
    SRect title = r;
    title.SetLeft(title.Left() + 2);
    DrawTitle(info, title, selected);
    DrawWidget(info, r, 0);
    // The ear comes last because it paints its corner with the background colour, over whatever is
    // there.
    if (node->HasText())
        DrawDogEar(info, r);
    dc->Restore();
}

void ChartDrawingPolicy::DrawTitle(const LayoutInfo* info, const SRect& r, bool selected) const {
    const Node* node = info ? info->node : nullptr;
    // A title font of 6 or less draws nothing and leaves the record's title rectangle as it was.
    if (!node || info->titleFontSize <= 6)
        return;
    DC* dc = GetDC();
    StClipRgnState clip;
    StColorState colours;
    StTextState text;
    dc->Save();
    const int size = info->titleFontSize;
    ChooseFont(node).Use(dc, size);
    const PColor outline = node->GetOutlineColor();
    // On a selected, filled box the title is written in the background colour so that it stands
    // out.
    const PColor ink = selected ? PColor::GetBackground() : outline;
    ink.Fill(dc);
    ink.Stroke(dc);
    ink.Foreground();
    PColor back = outline;
    back.Opaque();
    back.Background();

    SRect t = TitleRect(info, r);
    if (node->HasChildren())
        t.SetRight(t.Right() - WidgetHeight(info) / 2);
    const int th = info->titleHeight;
    if (th < 1) {
        t.SetBottom(t.Top() + th);
    } else {
        // Centres the title by lowering its top: with 40 pixels of room and a title 21 high, s is
        // 10 and the top moves down 11. A title taller than the room keeps its top.
        const int s = (t.Height() - th + 1) / 2;
        if (s > 0)
            t.SetTop(t.Top() + s + 1);
    }
    // Replaces the rectangle that TitleRect stored with the shortened and centred one.
    Writable(info)->titleRect = t;
    // The clip is set on both the port and the drawing context; StClipRgnState puts back the
    // first, Restore the second.
    ClipRect(t.GetMacRect());
    t.Clip(dc);
    const auto style = CreateStyleFor(info, size, int(node->GetDouble("NameLeading")));
    t.Draw(dc, UnicodeString(node->DisplayName(), true), 0, style.get());
    dc->Restore();
}

void ChartDrawingPolicy::DrawDogEar(const LayoutInfo* info, const SRect& r) const {
    const Node* node = info ? info->node : nullptr;
    const int n = DogEarSize(info, r);
    if (!node || n <= 2)
        return;
    DC* dc = GetDC();
    dc->Save();
    StPenState pen;
    const PColor ink = GetColor(node);
    const int l = r.Left() + 1, b = r.Bottom() - 1;
    const SRect corner(short(l), short(b - n), short(l + n), short(b));
    corner.Fill(dc, PColor::GetBackground(), 1.0);
    // The top and right edges and the diagonal from bottom right to top left make the folded
    // corner.
    Line(dc, corner.Left(), corner.Top(), corner.Right(), corner.Top(), ink);
    Line(dc, corner.Right(), corner.Top(), corner.Right(), corner.Bottom(), ink);
    Line(dc, corner.Right(), corner.Bottom(), corner.Left(), corner.Top(), ink);
    dc->Restore();
}

void ChartDrawingPolicy::Finish(LayoutMap& map, const Node* note, const SRect&) const {
    DC* dc = GetDC();
    if (!dc || !note)
        return;
    const PColor line = PColor(0, 0, 0).Mix(PColor::GetBackground(), 0.15);
    subtree_walk::Subtree(note, [&](const Node* parent) {
        const LayoutInfo* p = map.Get(parent);
        // A note that is not expanded gets no lines to its children.
        if (!p || !p->expanded)
            return false;
        for (const Node* child = parent->Son(); child; child = child->Brother()) {
            const LayoutInfo* q = map.Get(child);
            // A child without a layout record is passed over, and its siblings are still joined.
            if (!q)
                continue;
            // Each line bends halfway across the gap. From a parent ending at 100 with middle 30
            // to a child starting at 140 with middle 70, it runs across to 120, down to 70 and on
            // to 140.
            const int m = (p->rect.Right() + q->rect.Left()) / 2;
            const int py = MiddleOf(p->rect), qy = MiddleOf(q->rect);
            Line(dc, p->rect.Right(), py, m, py, line);
            Line(dc, m, py, m, qy, line);
            Line(dc, m, qy, q->rect.Left(), qy, line);
        }
        return true;
    });
}

bool ChartDrawingPolicy::TrackWidget(const LayoutInfo* info) const {
    if (!info || !info->node)
        return false;
    SRect area = WidgetRect(info, info->rect);
    // The tracked area is one pixel smaller on each side than the widget, and the triangle painted
    // during the press is built from that smaller area.
    area.Inset(1, 1);
    const SPolygon pointer = WidgetPolygon(area);
    DC* dc = GetDC();
    StColorState colours;
    const PColor ink = GetColor(info->node);
    const PColor pressed = ink.Mix(PColor::GetBackground(), 0.5);
    const PColor paper = PColor::GetBackground();
    // While on, the triangle takes the half-faded ink; while off, it is painted in the background
    // colour.
    auto paint = [&](bool on) {
        (on ? pressed : paper).Fill(dc);
        pointer.Paint(dc);
    };
    return press_track::Follow(area, paint);
}
