// The small controls on and beside a note that answer a press themselves: the expand
// triangle, the check box, the lock and sticky widgets, the leaf's three shaping widgets and
// the title-height band.

#include "map/pane/MapPane.h"

#include "actions/BundleAttributeAction.h"
#include "actions/BundleLockAction.h"
#include "actions/ChangeAttributeAction.h"
#include "map/pane/MapCursor.h"
#include "map/pane/MouseTrack.h"
#include "map/pane/SEvent.h"
#include "map/render/DrawingPolicy.h"
#include "map/render/LayoutInfo.h"
#include "map/render/MapItem.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/QuartzDC.h"
#include "platform/QuickdrawDC.h"

#include <algorithm>
#include <cmath>

namespace {

// The leaf's shape and direction widgets follow the mouse over a square this many pixels wide.
constexpr int kLeafSquare = 10;

} // namespace

// The triangle and the check box: the drawing policy follows the press.

void MapPane::ClickOnWidget(const SEvent& e, const MapItem& item, int) {
    if (!mDrawingPolicy)
        return;
    ApplyForeAndBackColors();
    mDrawingPolicy->SetDC(new QuartzDC(static_cast<LPane*>(this)));
    const bool over = mDrawingPolicy->TrackWidget(item.info);
    mDrawingPolicy->SetDC(new QuickdrawDC(this));
    if (!over) {
        Redraw(item.node);
        return;
    }
    if (!item.info || !item.node)
        return;
    Node* note = item.node;
    ToggleExpand(item.info, e.CommandKey(), e.OptionKey());
    ScrollTo(note, true);
}

void MapPane::ClickOnCheckbox(const SEvent&, const MapItem& item, int) {
    if (!mDrawingPolicy)
        return;
    ApplyForeAndBackColors();
    mDrawingPolicy->SetDC(new QuartzDC(static_cast<LPane*>(this)));
    const bool over = mDrawingPolicy->TrackCheckbox(item.info);
    mDrawingPolicy->SetDC(new QuickdrawDC(this));
    if (!over || !item.info || !item.node) {
        Redraw(item.node);
        return;
    }
    Node* note = item.node;
    const std::string value = note->GetBoolean("Checked") ? "false" : "true";
    // One click sets every selected check box to the opposite of the clicked one.
    const NodeVector selection = SelectedNotes();
    if (!selection.empty() && selection.Has(note))
        PostAction(new BundleAttributeAction(selection, "Checked", value));
    else
        PostAction(new ChangeAttributeAction(note, "Checked", value));
    // The box was last drawn pressed: it shows its new state now.
    Redraw(note);
}

// The lock and the sticky widget.

void MapPane::ClickOnLock(const SEvent&, const MapItem& item) {
    if (!item.info || !item.node)
        return;
    Node* note = item.node;
    NodeVector notes;
    notes.Add(note);
    PostAction(new BundleLockAction(notes, !note->IsLocked()));
    Redraw(note);
}

void MapPane::ClickOnSticky(const SEvent&, const MapItem& item) {
    if (!item.info || !item.node)
        return;
    item.node->SetBoolean("Sticky", !item.node->IsSticky());
    Redraw(item.node);
}

// The leaf's widgets write straight into the note while the mouse moves; the click's change
// batch reports the change once.

void MapPane::ClickOnLeafWidget(const SEvent&, const MapItem& item, int) {
    if (!item.info || !item.node || item.info->rect.IsEmpty())
        return;
    Node* note = item.node;
    const SRect r = item.info->rect;
    FocusDraw();
    bool first = true;
    double last = 0.0;
    map_pane::TrackMouse([&](const SPoint& mouse) {
        const int y = std::clamp(mouse.y, r.Top(), r.Bottom());
        const double bend = 2.0 * (y - r.Top()) / double(r.Bottom() - r.Top()) - 1.0;
        if (!first && bend == last)
            return;
        first = false;
        last = bend;
        note->SetDouble("LeafBend", bend);
        RedrawImmediately(note);
        FocusDraw();
    });
    note->Changed(Node::kChangeGeometry);
}

void MapPane::ClickOnLeafShapeWidget(const SEvent&, const MapItem& item, int) {
    if (!item.info || !item.node || item.info->rect.IsEmpty())
        return;
    Node* note = item.node;
    const SRect r = item.info->rect;
    const SRect square(r.Right() - 20, r.Bottom() + 10, r.Right() - 20 + kLeafSquare,
                       r.Bottom() + 10 + kLeafSquare);
    FocusDraw();
    bool first = true;
    double lastBase = 0.0, lastTip = 0.0;
    map_pane::TrackMouse([&](const SPoint& mouse) {
        const int x = std::clamp(mouse.x, square.Left(), square.Right());
        const int y = std::clamp(mouse.y, square.Top(), square.Bottom());
        const double base = double(x - square.Left()) / square.Width();
        const double tip = double(y - square.Top()) / square.Height();
        if (!first && base == lastBase && tip == lastTip)
            return;
        first = false;
        lastBase = base;
        lastTip = tip;
        note->SetDouble("LeafBase", base);
        note->SetDouble("LeafTip", tip);
        RedrawImmediately(note);
        FocusDraw();
    });
    note->Changed(Node::kChangeGeometry);
}

void MapPane::ClickOnLeafDirectionWidget(const SEvent&, const MapItem& item, int) {
    if (!item.info || !item.node || item.info->rect.IsEmpty())
        return;
    Node* note = item.node;
    const SRect r = item.info->rect;
    const SRect square(r.Left() + 10, r.Top() - 10, r.Left() + 10 + kLeafSquare,
                       r.Top() - 10 + kLeafSquare);
    const bool d = note->GetBoolean("LeafDirection");
    FocusDraw();
    bool inside = false;
    map_pane::TrackMouse([&](const SPoint& mouse) {
        const bool now = square.PtInRect(mouse);
        if (now == inside)
            return;
        inside = now;
        note->SetBoolean("LeafDirection", inside ? !d : d);
        RedrawImmediately(note);
        FocusDraw();
    });
    note->Changed(Node::kChangeGeometry);
}

// The band at a title's edge sets how tall the title is.

void MapPane::AdjustTitleHeight(LayoutInfo* info, const SEvent&) {
    double s = 0.0;
    if (!UsableScale(s) || !info || !info->node)
        return;
    Node* note = info->node;
    MapCursor cursor;
    cursor.Grab();
    const double stored = note->GetDouble("Height");
    const double height = stored > 0.0 ? stored : 0.0;
    const SRect r = info->rect;
    const bool agent = note->IsAgent();
    FocusDraw();
    int lastY = 0;
    bool first = true;
    map_pane::TrackMouse([&](const SPoint& mouse) {
        if (!first && mouse.y == lastY)
            return;
        first = false;
        lastY = mouse.y;
        const double pixels = agent ? r.Bottom() - mouse.y : mouse.y - r.Top();
        note->SetDouble("TitleHeight", std::clamp(pixels / s, 0.0, height));
        RedrawImmediately(note);
        FocusDraw();
    });
    cursor.Arrow();
}
