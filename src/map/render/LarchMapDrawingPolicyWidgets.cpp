// The application map's interactive side: the widgets a selected note offers (link, leaf,
// lock and sticky), its eight resize handles, which part of a note lies under a point, and
// sizing a note to its title.

#include "actions/ResizeAction.h"
#include "map/render/LarchMapDrawingPolicy.h"
#include "map/render/LayoutInfo.h"
#include "map/render/SShape.h"
#include "model/Node.h"
#include "platform/DC.h"
#include "platform/PNGImage.h"
#include "platform/SPoint.h"
#include "toolbox/gfx/QuickDraw.h"

#include <cmath>

namespace {

// Has neither width nor height, which the IsEmpty tests in the drawing methods and in
// GetStickyWidgetRect rely on.
const SRect kNoWidget(-1, -1, -1, -1);

SRect Square(int left, int top, int side) { return SRect(left, top, left + side, top + side); }

} // namespace

// The lock and sticky marks are not drawn here but through DrawLock and DrawSticky. Leaf, lock and
// sticky drawing take their rectangles from the same getters as GetPart, so a change in a getter
// moves the picture and its clickable area together.
void LarchMapDrawingPolicy::DrawWidgets(const LayoutInfo* info, const Rect& r) const {
    const SRect rect(r);
    DrawLinkWidget(info, rect);
    DrawLeafWidget(info, rect);
    DrawLeafShapeWidget(info, rect);
    DrawLeafDirectionWidget(info, rect);
}

SRect LarchMapDrawingPolicy::GetLinkWidgetRect(const LayoutInfo* info, const SRect& r) const {
    const Node* node = info ? info->node : nullptr;
    if (!node || !node->IsSelected() || !node->CanLink())
        return kNoWidget;
    const int x = (r.Left() + r.Right()) / 2;
    // The square is 16 pixels wide and reaches 3 pixels below the note: a bottom edge at 80 gives
    // 67 to 83. ResizeHandleRect lowers its bottom handle by the same 3.
    if (r.Width() >= 24 && r.Height() >= 24)
        return SRect(x - 8, r.Bottom() - 13, x + 8, r.Bottom() + 3);
    const int y = (r.Top() + r.Bottom()) / 2;
    // A smaller note gets a rectangle without size at its centre, not kNoWidget, so callers still
    // receive a position within the note.
    return SRect(x, y, x, y);
}

bool LarchMapDrawingPolicy::IsLeaf(const std::string& shape) const {
    return shape == "leaf" || shape == "lotus" || shape == "banner";
}

SRect LarchMapDrawingPolicy::GetLeafWidgetRect(const LayoutInfo* info, const SRect& r) const {
    const Node* node = info ? info->node : nullptr;
    if (!node || !IsLeaf(node->GetString("Shape")))
        return SRect(0, 0, 0, 0);
    // A bend of -1 puts the widget's top level with the note's top, 0 with its middle and 1 with
    // its bottom. At a height of 100, a bend of 0.5 gives 75 pixels down.
    const double bend = node->GetDouble("LeafBend");
    return Square(r.Right() + 10, r.Top() + int(std::lround((bend + 1) * r.Height() * 0.5)), 6);
}

SRect LarchMapDrawingPolicy::GetLeafShapeWidgetRect(const LayoutInfo* info, const SRect& r) const {
    const Node* node = info ? info->node : nullptr;
    if (!node || !IsLeaf(node->GetString("Shape")))
        return SRect(0, 0, 0, 0);
    // LeafBase moves the widget sideways and LeafTip moves it down, 10 pixels per unit. With both
    // at 0 it sits 20 pixels left of the right edge and 10 below the bottom; a base of 0.5 shifts
    // it 5 to the right.
    return Square(r.Right() - 20 + int(std::lround(10 * node->GetDouble("LeafBase"))),
                  r.Bottom() + 10 + int(std::lround(10 * node->GetDouble("LeafTip"))), 6);
}

SRect LarchMapDrawingPolicy::GetLeafDirectionWidgetRect(const LayoutInfo* info,
                                                        const SRect& r) const {
    const Node* node = info ? info->node : nullptr;
    if (!node || !IsLeaf(node->GetString("Shape")))
        return SRect(0, 0, 0, 0);
    return SRect(r.Left() + 10, r.Top() - 10, r.Left() + 18, r.Top());
}

void LarchMapDrawingPolicy::DrawLeafWidget(const LayoutInfo* info, const SRect& r) const {
    const SRect w = GetLeafWidgetRect(info, r);
    if (!w.IsEmpty())
        w.PaintOval(GetDC());
}

void LarchMapDrawingPolicy::DrawLeafShapeWidget(const LayoutInfo* info, const SRect& r) const {
    const SRect w = GetLeafShapeWidgetRect(info, r);
    if (!w.IsEmpty())
        w.FrameOval(GetDC());
}

void LarchMapDrawingPolicy::DrawLeafDirectionWidget(const LayoutInfo* info, const SRect& r) const {
    const SRect w = GetLeafDirectionWidgetRect(info, r);
    // A rectangle that is not empty means the getter found both info and its node, so the node is
    // read without another test.
    if (!w.IsEmpty())
        STriangleShape(w, info->node->GetBoolean("LeafDirection")).Fill(GetDC());
}

// Only a selected adornment of at least 40 by 40 pixels has a lock: a 32 pixel square, 2 pixels in
// from the top right corner.
SRect LarchMapDrawingPolicy::GetLockWidgetRect(const Node* node, const Rect& rect) const {
    const SRect r(rect);
    if (!node || !node->IsSelected() || !node->IsAdornment() || r.Width() < 40 || r.Height() < 40)
        return kNoWidget;
    return SRect(r.Right() - 34, r.Top() + 2, r.Right() - 2, r.Top() + 34);
}

// Built from the lock's rectangle, so it shares the lock's conditions and moves with it.
SRect LarchMapDrawingPolicy::GetStickyWidgetRect(const Node* node, const Rect& rect) const {
    SRect s = GetLockWidgetRect(node, rect);
    if (s.IsEmpty())
        return kNoWidget;
    s.Offset(0, 34);
    // The square must fit above the note's bottom edge. It ends 68 pixels below the top, so a note
    // 40 pixels high shows the lock alone.
    return s.Bottom() <= rect.bottom ? s : kNoWidget;
}

// Both images are built on the first call and shared by every policy object, so the returned
// reference outlives the policy. A null node gets the unlocked image.
PNGImage& LarchMapDrawingPolicy::GetLockImage(const Node* node) const {
    static PNGImage lockImage("locked.png");
    static PNGImage unlockImage("unlocked.png");
    return node && node->IsLocked() ? lockImage : unlockImage;
}

PNGImage& LarchMapDrawingPolicy::GetStickyImage(const Node* node) const {
    static PNGImage stickyImage("sticky.png");
    static PNGImage unstickyImage("unsticky.png");
    return node && node->IsSticky() ? stickyImage : unstickyImage;
}

void LarchMapDrawingPolicy::DrawLock(const Node* node, const Rect& r) const {
    const SRect w = GetLockWidgetRect(node, r);
    if (!w.IsEmpty())
        GetLockImage(node).Draw(GetDC(), w);
}

void LarchMapDrawingPolicy::DrawSticky(const Node* node, const Rect& r) const {
    const SRect w = GetStickyWidgetRect(node, r);
    if (!w.IsEmpty())
        GetStickyImage(node).Draw(GetDC(), w);
}

// Index 0 is the note's frame and 1 to 8 are the handles, clockwise from the top left. GetPart
// adds the index to kFirstHandlePart, so the numbering must stay in step with whatever reads the
// part codes.
SRect LarchMapDrawingPolicy::ResizeHandleRect(const Node*, const Rect& rect, int index) const {
    SRect r(rect);
    r.Inset(1, 1);
    SRect o = r;
    // The handles lie in the band between r and o, outside the frame. For a note from 0 to 100, r
    // runs from 1 to 99 and o from -4 to 104, so handle 1 covers -4 to 1 both ways.
    o.Inflate(5, 5);
    const int x = (r.Left() + r.Right()) / 2, y = (r.Top() + r.Bottom()) / 2;
    switch (index) {
    case 0:
        return r;
    case 1:
        return SRect(o.Left(), o.Top(), r.Left(), r.Top());
    case 2:
        return SRect(x - 2, o.Top(), x + 2, r.Top());
    case 3:
        return SRect(r.Right(), o.Top(), o.Right(), r.Top());
    case 4:
        return SRect(r.Right(), y - 2, o.Right(), y + 2);
    case 5:
        return SRect(r.Right(), r.Bottom(), o.Right(), o.Bottom());
    case 6:
        // Lowered to make room for the link widget.
        return SRect(x - 2, r.Bottom() + 3, x + 2, o.Bottom() + 3);
    case 7:
        return SRect(o.Left(), r.Bottom(), r.Left(), o.Bottom());
    case 8:
        return SRect(o.Left(), y - 2, r.Left(), y + 2);
    default:
        return SRect(0, 0, 0, 0);
    }
}

void LarchMapDrawingPolicy::DrawHandles(const LayoutInfo* info, const SRect& rect) const {
    const Node* node = info ? info->node : nullptr;
    DC* dc = GetDC();
    StPenState pen;
    PenNormal();
    dc->Save();
    dc->PenSize(1.0);
    // In the pen colour: the note's own, as the note left it.
    const PColor ink = PColor::GetForeground();
    ink.Fill(dc);
    ink.Stroke(dc);
    // Starts at 1 because index 0 is the whole note, which Paint would cover.
    for (int i = 1; i <= 8; ++i) {
        SRect h = ResizeHandleRect(node, *rect.GetMacRect(), i);
        if (mActive) {
            h.Paint(dc);
        } else {
            // Hollow in an inactive pane.
            h.Frame(dc);
            // The inset keeps the one pixel outline while the inside is erased.
            h.Inset(1, 1);
            h.Erase(dc);
        }
    }
    dc->Restore();
}

// The first match wins, so the order of the tests decides overlaps: handles, widgets and the title
// edge of a selected note, then the marks, then the plain map's parts.
int LarchMapDrawingPolicy::GetPart(const LayoutInfo* info, const SPoint& p) const {
    if (!info)
        return BackgroundPart();
    const Node* node = info->node;
    const SRect& r = info->rect;
    const Rect& area = *r.GetMacRect();
    // Besides giving the edge tested below, this call refreshes titleRect in the record for a note
    // that is not an adornment.
    const SRect t = TitleRect(info, r);
    if (node && node->IsSelected()) {
        for (int i = 1; i <= 8; ++i) {
            SRect h = ResizeHandleRect(node, area, i);
            // Widens the target beyond what is drawn: a 5 pixel corner handle answers over 9
            // pixels.
            h.Inflate(2, 2);
            if (h.PtInRect(p))
                return kFirstHandlePart + i;
        }
        const std::pair<SRect, int> widgets[] = {
            {GetLeafWidgetRect(info, r), kLeafPart},
            {GetLeafShapeWidgetRect(info, r), kLeafShapePart},
            {GetLeafDirectionWidgetRect(info, r), kLeafDirectionPart},
            {PrototypeRect(node, r), kPrototypeTabPart},
            {GetLinkWidgetRect(info, r), kLinkWidgetPart},
        };
        for (const auto& [widget, part] : widgets)
            if (widget.PtInRect(p))
                return part;
        // The edge between title bar and body, which the pane lets the user drag.
        if (node->IsAgent() || node->IsContainer()) {
            // An agent's title lies at the bottom, so it meets the body at its top edge. The band
            // reaches 5 pixels to each side: an edge at 30 answers from 25 to 35.
            const int edge = node->IsAgent() ? t.Top() : t.Bottom();
            if (SRect(t.Left(), edge - 5, t.Right(), edge + 5).PtInRect(p))
                return kTitleEdgePart;
        }
    }
    // No selection test is needed for the lock and sticky marks, whose getters make it themselves.
    // The badge is tried for unselected notes too.
    const std::pair<SRect, int> marks[] = {
        {GetLockWidgetRect(node, area), kLockPart},
        {GetStickyWidgetRect(node, area), kStickyPart},
        {BadgeRect(info, r), kBadgePart},
    };
    for (const auto& [mark, part] : marks)
        if (mark.PtInRect(p))
            return part;
    // The link squares, the title and the body, as the plain map finds them.
    return MapDrawingPolicy::GetPart(info, p);
}

// Posts the new width as an action and leaves the node itself untouched here. Miniatures inside a
// container are ignored.
void LarchMapDrawingPolicy::ExpandHorizontal(LayoutInfo* info) {
    if (!info || info->inside || !info->node)
        return;
    Node* node = info->node;
    const double width = GetWidthFor(info, info->rect, int(info->scale));
    // A QuickDraw Point holds v before h, so the top comes first. The same corner is passed as
    // both points of the action.
    const Point corner{SInt16(info->rect.Top()), SInt16(info->rect.Left())};
    node->PostAction(
        new ResizeAction(node, width, node->GetDouble("Height"), corner, corner, info->scale));
}

void LarchMapDrawingPolicy::ExpandVertical(LayoutInfo* info) {
    if (!info || info->inside || !info->node)
        return;
    Node* node = info->node;
    // Unlike ExpandHorizontal, this leaves agents and containers alone, whose height also holds a
    // body below or above the title.
    if (node->IsAgent() || node->IsContainer())
        return;
    const double height = GetHeightFor(info, info->rect, int(info->scale));
    const Point corner{SInt16(info->rect.Top()), SInt16(info->rect.Left())};
    node->PostAction(
        new ResizeAction(node, node->GetDouble("Width"), height, corner, corner, info->scale));
}
