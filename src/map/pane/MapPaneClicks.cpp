// A press on the map pane: what lies under it decides between the widgets, selecting,
// opening, the marquee, panning and creating a note; and the keys and links that reach it.

#include "map/pane/MapPane.h"

#include "foundation/Change.h"
#include "foundation/RadixSort.h"
#include "foundation/STime.h"
#include "hypertext/Larch.h"
#include "hypertext/SelectionPolicy.h"
#include "map/pane/MapCursor.h"
#include "map/pane/MouseTrack.h"
#include "map/pane/SEvent.h"
#include "map/render/DrawingPolicy.h"
#include "map/render/LayoutInfo.h"
#include "map/render/LayoutPolicy.h"
#include "map/render/MapLayoutPolicy.h"
#include "map/views/KeyPolicy.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/SPortPoint.h"
#include "platform/StDC.h"
#include "toolbox/display/Display.h"
#include "toolbox/display/Mouse.h"
#include "toolbox/gfx/QuickDraw.h"
#include "views/HypertextView.h"
#include "views/MapPolicy.h"
#include "views/Toolbar.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// The parts a click tells apart beyond the drawing policy's own names.
constexpr int kExpandPart = 4;
constexpr int kLinkWidgetPart = 9;
constexpr int kLockPart = 12;
constexpr int kStickyPart = 13;
constexpr int kPrototypeTabPart = 14;
constexpr int kIconLowerPart = 16;
constexpr int kBadgePart = 17;
constexpr int kTitleHeightPart = 19;
constexpr int kLeafPart = 20;
constexpr int kLeafShapePart = 21;
constexpr int kLeafDirectionPart = 22;
constexpr int kCheckboxPart = 23;
constexpr int kColumnsPart = 24;
// Resize handle n is part 100 + n.
constexpr int kFirstHandlePart = 100;

} // namespace

// The scale is written out even when the answer is false. Zero, negative, infinite and NaN scales
// are refused because GrabbyHandInside divides by the result.
bool MapPane::UsableScale(double& scale) const {
    scale = GetScale();
    return std::isfinite(scale) && scale > 0.0;
}

bool MapPane::IsInTitle(int part) { return part == 1 || (part >= 5 && part <= 7); }

void MapPane::ClickSelf(const SMouseDownEvent& event) {
    const SEvent e(event);
    ClickSelf(e);
}

void MapPane::ClickSelf(const SEvent& e) {
    StQDAntiAliasing smooth(true);
    SwitchTarget(this);
    FocusDraw();
    // With Control down a repeated press still counts as a single one, so it can go on to the menu
    // at the end of ClickOn instead of opening the note.
    const int doubleClick = GetClickCount() >= 2 && !e.ControlKey() ? 1 : 0;

    const SLocalPoint p(this, e.Where());
    const MapItem item = FindNodeAt(p, true);
    // Two hits are kept. When the first search lands on a note inside a container, a second search
    // with false gives outer, whose part decides most of what follows; otherwise both are the same
    // hit.
    const MapItem outer = item.info && item.info->inside ? FindNodeAt(p, false) : item;
    if (UsingMarquee(item, e)) {
        if (item.info && outer.info && !(item.node && item.node->IsLocked()))
            ClickOn(e, item, outer, doubleClick);
        else
            MarqueeSelect(e);
    } else if (item.info && outer.info) {
        ClickOn(e, item, outer, doubleClick);
    } else if (doubleClick || CreateMode(e, nullptr)) {
        // The null container makes CreateMode ask about the note the pane shows, since the press
        // is on the background.
        AttemptToCreate(e);
    } else {
        GrabbyHand(e);
    }
}

void MapPane::ClickOn(const SEvent& e, const MapItem& item, const MapItem& outer, int doubleClick) {
    const bool command = e.CommandKey(), shift = e.ShiftKey(), control = e.ControlKey();
    // A double click on an adornment makes a note just as one on the background does, and this is
    // settled before the adornment's own parts are looked at.
    if (doubleClick && item.node && item.node->IsAdornment()) {
        AttemptToCreate(e);
        return;
    }
    StChanges batch(GetHypertext());
    // The expand, checkbox, lock and sticky parts use up the press. The three leaf parts break
    // instead, so after the widget has acted the press goes on below to selecting, dragging or the
    // menu.
    switch (outer.part) {
    case kExpandPart:
        ClickOnWidget(e, outer, doubleClick);
        return;
    case kCheckboxPart:
        ClickOnCheckbox(e, outer, doubleClick);
        return;
    case kLockPart:
        ClickOnLock(e, outer);
        return;
    case kLeafPart:
        ClickOnLeafWidget(e, outer, doubleClick);
        break;
    case kLeafShapePart:
        ClickOnLeafShapeWidget(e, outer, doubleClick);
        break;
    case kLeafDirectionPart:
        ClickOnLeafDirectionWidget(e, outer, doubleClick);
        break;
    case kStickyPart:
        ClickOnSticky(e, outer);
        return;
    default:
        break;
    }
    if (e.OptionKey() && !outer.info) {
        GrabbyHand(e);
        return;
    }
    if (outer.part == kTitleHeightPart) {
        AdjustTitleHeight(outer.info, e);
        return;
    }
    // The test is strictly greater, so handles count from 1: part 103 is handle 3, and part 100
    // itself is no handle.
    if (item.part > kFirstHandlePart) {
        // The handle belongs to the note it was drawn around, inside a container or not.
        ClickOnResizeHandle(e, item.info, item.part - kFirstHandlePart);
        return;
    }
    // The link widget answers only on a note that is already selected. On any other note the press
    // falls through and selects it first, and with Control it goes on towards the link menu.
    if (outer.part == kLinkWidgetPart && !control && IsSelected(outer.node)) {
        ClickOnLinkWidget(e, outer.info, kLinkWidgetPart);
        return;
    }
    if (doubleClick) {
        // A double click, like a click, reaches the frontmost note under the pointer.
        const MapItem& hit = item.info && item.node ? item : outer;
        // The first click of the pair may have asked for the name to be edited in place. Without
        // the cancel that request could still start an editor while the note is being opened.
        CancelEditRequest();
        if (IsInTitle(hit.part)) {
            CloseEditor(true);
            BroadcastMessage(kOpenTextMessage, hit.node);
        } else if (hit.part == DrawingPolicy::kBodyPart ||
                   (hit.part >= kPrototypeTabPart && hit.part <= kIconLowerPart)) {
            BroadcastMessage(kGoInsideMessage, hit.node);
        }
        // A double click ends here even when its part matched neither case, so it does not select,
        // drag or bring up a menu.
        return;
    }
    // Equal records mean that no inner note was hit. A press on the bare body of a container that
    // is already selected pans its interior; if it is not yet selected, the press goes on and
    // selects it.
    const bool same = item.info == outer.info;
    if (outer.part == DrawingPolicy::kBodyPart && same && IsSelected(outer.node)) {
        GrabbyHandInside(outer.info, e);
        return;
    }
    if (CreateMode(e, item.node)) {
        ProcessCommand(kCreateChildCommand, item.node);
        return;
    }
    // Selecting has to come before StartingDrag, which takes along whatever is selected at that
    // moment.
    DoSelect(outer.info, item.info, command, shift);
    // True means that the press was used up, by a drag or, on a locked note, by panning. An edit
    // asked for by an earlier click is dropped, so that no editor opens over the result.
    if (StartingDrag(e, item)) {
        CancelEditRequest();
        return;
    }
    UpdateNeighborhood(true);
    const bool editing = mViewer && mViewer->InPlaceEditing(outer.node) && !control && HasEditor();
    if (editing && IsInTitle(outer.part)) {
        // Command and Shift have just changed the selection, so they start no edit; the press ends
        // here either way.
        if (!command && !shift)
            EditRequest(outer.node, 0, "Name", e.Where());
        return;
    }
    if (editing && outer.part == kColumnsPart) {
        // The column is found from the pointer's place, and its attribute is what gets edited.
        // Without a drawing policy column 0 and the name stand in.
        const int column = mDrawingPolicy ? mDrawingPolicy->ColumnHitBy(outer.info, e.Where()) : 0;
        const std::string attribute = mDrawingPolicy ? mDrawingPolicy->GetColumn(column) : "Name";
        if (!command && !shift)
            EditRequest(outer.node, column, attribute, e.Where());
        return;
    }
    if (!control)
        CloseEditor(true);
    // Without Control, a button that is already up means a plain click, which has done its work by
    // now.
    if (!control && !StillDown())
        return;
    // The press is held, or Control is down: the menu of what lies under it.
    if (mViewer)
        mViewer->UpdateMenus();
    const SPoint where = e.Where();
    if (outer.part == DrawingPolicy::kLinkHandlePart || outer.part == kLinkWidgetPart ||
        outer.part > kFirstHandlePart)
        DoLinkMenu(where, outer.info, control);
    else if (outer.part == kBadgePart)
        DoBadgeMenu(where, outer.info);
    else if (outer.part >= kPrototypeTabPart && outer.part <= kIconLowerPart)
        DoPrototypeMenu(where, outer.info);
    else
        DoItemMenu(where, outer.info, control);
}

Node* MapPane::NodeAt(const SLocalPoint& p) const { return FindNodeAt(p, false).node; }

bool MapPane::UsingMarquee(const MapItem& item, const SEvent& e) const {
    // Any note under the pointer rules the marquee out; it starts on the background alone.
    if (item.info)
        return false;
    const auto* larch = dynamic_cast<const Larch*>(GetHypertext());
    if (!larch || !larch->UsingMarquee())
        return false;
    // Option reverses the toolbar's choice: with the marquee tool on, Option pans instead, and
    // with it off, Option draws a marquee.
    return Toolbar::IsMarquee() != e.OptionKey();
}

// Selection.

void MapPane::DoSelect(LayoutInfo* outer, LayoutInfo* item, bool command, bool shift) {
    // Four outcomes follow. Command toggles the outer note and wins over Shift; Shift selects a
    // range; a plain press on a single hit selects that note; a plain press on an inner note
    // selects the inner one, or its container if the inner one is an adornment.
    if (!outer || !item || !outer->node || !item->node)
        return;
    Node* target = outer->node;
    if (outer == item || command || shift) {
        if (command) {
            target->ToggleSelection();
            ViewHasChanged();
        } else if (shift) {
            SelectionPolicy* selection = mViewer ? mViewer->Selection() : nullptr;
            if (!selection || !mLayoutPolicy)
                return;
            // The range runs from the first selected cell to the pressed note, and the layout
            // policy decides which notes lie between them. It replaces the old selection.
            const NodeVector range =
                mLayoutPolicy->RangeSelect(selection->GetFirstSelectedCell(), target, mLayoutMap);
            selection->SetSelection(range, false);
            // A plain press on a note that is already selected changes nothing. Were it selected
            // afresh, a selection of several notes would shrink to one before it could be dragged.
            ViewHasChanged();
        } else if (!target->IsSelected()) {
            Select(target, false, false);
        }
        return;
    }
    Select(item->node->IsAdornment() ? outer->node : item->node, false, false);
}

void MapPane::Select(Node* note, bool scroll, bool flag) {
    // The old note has to be read before the viewer selects the new one, because it must be
    // redrawn without its highlight.
    Node* old = GetSelectedCell();
    // Selecting the current note again skips the redrawing. A null note goes through even when
    // nothing was selected, and then the whole neighbourhood is updated.
    if (!note || note != old) {
        if (mViewer)
            mViewer->DoSelect(note, flag);
        if (mDrawingPolicy)
            mDrawingPolicy->SelectedNode(this, old, note, mLayoutMap);
        ViewHasChanged();
        if (old)
            RedrawNow(old);
        if (note)
            RedrawNow(note);
        else
            UpdateNeighborhood(true);
    }
    if (scroll)
        ScrollTo(note, true);
    UpdateFontWindow();
}

void MapPane::MarqueeSelect(const SEvent& e) {
    if (DoContextualMenu(e))
        return;
    // The exclusive-or pen set below must not outlive the tracking, so the old state is put back
    // before the notes are selected.
    PenState saved;
    GetPenState(&saved);
    PenNormal();
    // Framed twice, the marquee leaves the pixels under it as they were.
    PenMode(patXor);
    const SPoint start = e.Where();
    SRect marquee(start.x, start.y, start.x, start.y);
    SPoint last = e.WherePort();
    map_pane::TrackMouse([&](SPoint mouse) {
        // Movement is judged in port coordinates, because scrolling shifts the local ones even
        // under a mouse that stays still.
        const SPoint port = LocalToPortPoint(mouse);
        if (port == last)
            return;
        last = port;
        // This erases the previous frame. It has to happen before the scrolling, which would carry
        // the drawn pixels away from where the second framing expects them.
        marquee.Frame();
        const SPoint before = ScrollPosition();
        PenState pen;
        // The colour and scrolling calls may change the pen; without this copy the next framing
        // could be drawn in another mode and leave marks behind.
        GetPenState(&pen);
        ApplyForeAndBackColors();
        DoAutoscroll(SLocalPoint(this, mouse));
        SetPenState(&pen);
        // After a scroll the mouse's local position is out of date and is read again. The start
        // point stays as it was, so that corner of the marquee stays fixed on the map.
        if (ScrollPosition() != before)
            mouse = map_pane::MouseNow();
        // The corners are put in order, so a drag in any direction gives a proper rectangle: from
        // (100, 80) to (40, 120) it runs from (40, 80) to (100, 120).
        marquee = SRect(std::min(start.x, mouse.x), std::min(start.y, mouse.y),
                        std::max(start.x, mouse.x), std::max(start.y, mouse.y));
        marquee.Frame();
    });
    marquee.Frame();
    SetPenState(&saved);
    SelectWithin(marquee, e.ShiftKey());
}

void MapPane::SelectAllBelow(Node* parent) {
    if (!parent)
        return;
    StChanges batch(GetHypertext());
    // The walk follows the outline from the note after the parent up to the first one past its
    // descendants, so the parent itself is not selected.
    Node* end = parent->AfterDescendants();
    // The first selectable note replaces the selection and each later one extends it. If none can
    // be selected, the old selection stays.
    bool extend = false;
    for (Node* n = parent->Next(); n && n != end; n = n->Next()) {
        if (!CanSelect(n))
            continue;
        n->Select(extend);
        extend = true;
    }
}

void MapPane::SelectWithin(const SRect& r, bool extend) {
    // The views hear of the new selection once, not once for each note.
    StChanges batch(GetHypertext());
    SelectionPolicy* selection = mViewer ? mViewer->Selection() : nullptr;
    if (!extend && selection)
        selection->ClearSelection();
    // The notes are selected in the order the outline shows them, not by where they live;
    // each note's place is read once, so that sorting visits no note.
    std::vector<std::pair<unsigned long, Node*>> placed;
    for (const auto& [key, info] : mLayoutMap) {
        // Notes drawn inside containers are passed over, so the marquee picks up the containers
        // themselves and not what they hold.
        if (!info || !info->node || !info->visible || info->inside)
            continue;
        Node* note = info->node;
        if (!info->rect.Overlaps(r) || note->IsHidden() || note->IsLocked())
            continue;
        placed.emplace_back(note->GetOutlineOrder(), note);
    }
    // Notes made in the order the outline shows them often lie in that order already; else
    // they are ordered in time linear in their number.
    auto before = [](const auto& a, const auto& b) { return a.first < b.first; };
    // Places 3, 7, 12 pass as they stand; 7, 3, 12 are sorted by the first member of each pair.
    if (!std::is_sorted(placed.begin(), placed.end(), before)) {
        std::vector<std::pair<unsigned long, Node*>> scratch;
        radix_sort::SortBy(placed, scratch, [](const auto& p) { return p.first; });
    }
    NodeVector hits;
    hits.GetList().reserve(placed.size());
    for (const auto& [place, note] : placed)
        hits.push_back(note);
    // The old selection was cleared above unless it is being extended, so the hits are handed over
    // with true in both cases. With no hits and no Shift the selection ends up empty.
    if (selection)
        selection->SetSelection(hits, true);
    ViewHasChanged();
}

// Panning.

void MapPane::GrabbyHand(const SEvent& e) {
    if (!CanScroll() || DoContextualMenu(e))
        return;
    MapCursor().Grab();
    FocusDraw();
    // The grabbed point is not moved on during the loop. Scrolling shifts the local coordinates,
    // which brings the point under the mouse back to the grabbed one, so each difference is only
    // the newest step: grabbed at 200 and now at 185 scrolls by 15.
    const SPoint grabbed = map_pane::MouseNow();
    map_pane::TrackMouse([&](const SPoint& now) {
        if (now == grabbed)
            return;
        ApplyForeAndBackColors();
        ScrollPinnedImageBy(grabbed.x - now.x, grabbed.y - now.y, true);
        FocusDraw();
    });
}

void MapPane::GrabbyHandInside(LayoutInfo* info, const SEvent& e) {
    if (!info || !info->node || !CanScroll() || DoContextualMenu(e))
        return;
    MapCursor().Grab();
    FocusDraw();
    Node* container = info->node;
    const SPoint start = map_pane::MouseNow();
    double s = 0.0;
    const auto* policy = dynamic_cast<const MapLayoutPolicy*>(mLayoutPolicy.get());
    const double i = policy ? policy->InteriorScale(container) : 0.0;
    // At no scale, or with no interior scale, the mouse stands for no distance on the map.
    if (!UsableScale(s) || !std::isfinite(i) || i <= 0.0)
        return;
    // Both new offsets are worked out from these starting values and the whole distance dragged,
    // not added up step by step, so rounding cannot pile up.
    const double x0 = container->GetDouble("MapScrollX");
    const double y0 = container->GetDouble("MapScrollY");
    SPoint previous = start;
    map_pane::TrackMouse([&](const SPoint& now) {
        if (now == previous)
            return;
        // The mouse's distance is divided by the pane's scale and multiplied by the interior
        // scale. With x0 = 10, i = 2, s = 0.5 and a drag from 100 to 90, the new offset is 10 + 2
        // * 10 / 0.5 = 50.
        container->SetDouble("MapScrollX", x0 + i * (start.x - now.x) / s);
        container->SetDouble("MapScrollY", y0 + i * (start.y - now.y) / s);
        // The children's rectangles already include the earlier moves, so they are shifted by the
        // last step only. This keeps their records in line with the mouse without a new layout.
        const SPoint step = now - previous;
        for (Node* child = container->Son(); child; child = child->Brother())
            if (LayoutInfo* record = child->IsSeparator() ? nullptr : FindInfoFor(child))
                record->rect.Offset(step);
        previous = now;
        RedrawImmediately(container);
        FocusDraw();
    });
}

// The notes a drag takes along.

NodeVector MapPane::AddSticky(const NodeVector& notes) {
    std::unordered_set<Node*> taken;
    NodeVector result;
    for (int i = 0; i < notes.size(); ++i) {
        Node* note = notes[i];
        // Nulls and duplicates are dropped and the order of first appearance is kept.
        if (note && taken.insert(note).second)
            result.Add(note);
        // This does not depend on the insertion above: a note already brought along by an earlier
        // sticky note still has to bring its own.
        if (note && note->IsSticky())
            AddNotesThatOverlap(taken, result, note);
    }
    return result;
}

void MapPane::AddNotesThatOverlap(std::unordered_set<Node*>& taken, NodeVector& result,
                                  Node* sticky) {
    // A worklist rather than recursion: chains of sticky notes may be long.
    std::vector<Node*> pending{sticky};
    // Kept apart from the taken notes, because a note may already be in the result without having
    // been followed. Each sticky note enters the worklist once, so the loop ends.
    std::unordered_set<Node*> followed{sticky};
    while (!pending.empty()) {
        Node* under = pending.back();
        pending.pop_back();
        const LayoutInfo* info = FindInfoFor(under);
        if (!info)
            continue;
        const int order = under->SiblingOrder();
        for (const auto& [key, other] : mLayoutMap) {
            // Only overlapping notes with a lower sibling order go along: for a sticky note at 5,
            // one at 2 is taken and one at 7 stays. Notes inside containers are left out.
            if (!other || !other->node || other->inside || other->node == under ||
                !other->rect.Overlaps(info->rect) || other->node->SiblingOrder() >= order)
                continue;
            Node* note = other->node;
            if (taken.insert(note).second)
                result.Add(note);
            if (note->IsSticky() && followed.insert(note).second)
                pending.push_back(note);
        }
    }
}

// Where a link starts, keys and links made here.

bool MapPane::Locate(const Node* note, Point& global) {
    const LayoutInfo* info = FindInfoFor(note);
    if (!info)
        return false;
    const SPoint centre = PortToGlobalPoint(LocalToPortPoint(info->rect.Center()));
    // A QuickDraw Point holds the vertical coordinate first, hence y before x. When the note has
    // no layout record, the caller's point is left untouched.
    global = Point{SInt16(centre.y), SInt16(centre.x)};
    return true;
}

bool MapPane::HandleKeyPress(const EventRecord& event) {
    // Any key calls off a pending in-place edit, even one that nothing here handles. The zoom keys
    // then come before the key policy, and the framework gets what is left.
    CancelEditRequest();
    if (StepScale(event))
        return true;
    if (mKeyPolicy && mKeyPolicy->Do(event, mViewer))
        return true;
    return LCommander::HandleKeyPress(event);
}

bool MapPane::StepScale(const EventRecord& event) {
    // The screen's keys for the zoom: Command with plus or minus steps the scale setting,
    // Command-0 brings back the standard one.
    if (!(event.modifiers & cmdKey) || (event.modifiers & (optionKey | controlKey)))
        return false;
    switch (char(event.message & charCodeMask)) {
    case '+':
    // Plus usually shares its key with the equals sign, so zooming in works without Shift.
    case '=':
        ZoomTo(GetScaleSetting() + 1);
        return true;
    case '-':
        ZoomTo(GetScaleSetting() - 1);
        return true;
    case '0':
        ZoomTo(kStandardSetting);
        return true;
    default:
        return false;
    }
}

void MapPane::ZoomTo(int setting) {
    // At either end further steps stay at the limit, and the key still counts as handled.
    setting = std::clamp(setting, kSmallestSetting, kLargestSetting);
    // The view's policy also shows the setting in its scale control, where it has one.
    if (MapPolicy* policy = mViewer ? mViewer->GetMapPolicy() : nullptr)
        policy->SetScale(setting);
    else
        SetScale(setting, true);
}

void MapPane::SetKeyPolicy(KeyPolicy* policy) {
    // The pane owns its policy. Resetting to the pointer already held would delete the policy and
    // keep a dangling pointer to it.
    if (policy != mKeyPolicy.get())
        mKeyPolicy.reset(policy);
}

void MapPane::MakeLink(Point global, LinkRecord& record) {
    FocusDraw();
    const SPoint local = PortToLocalPoint(GlobalToPortPoint(SPoint(global)));
    // The search with true lets a link end at a note inside a container. On the background no link
    // is made.
    Node* note = FindNodeAt(SLocalPoint(this, local), true).node;
    if (!note)
        return;
    Linkable::EndAt(record, note);
    if (mViewer)
        mViewer->CreateLink(record);
}

// Creating a note at a click.

bool MapPane::CreateMode(const SEvent& e, const Node* container) const {
    // Option suspends the creating tool, so the press can pan or draw a marquee instead.
    if (!mViewer || !mViewer->CanEdit() || e.OptionKey() || !Toolbar::IsCreating())
        return false;
    // On the background the note goes into the note the pane shows.
    const Node* into = container ? container : GetParent();
    return mLayoutPolicy && mLayoutPolicy->CanCreateIn(into);
}

bool MapPane::CanCreateHere(const SPoint& p, double& x, double& y) const {
    // The results are zeroed first, so they are defined even when the answer is false.
    x = y = 0.0;
    double s = 0.0;
    if (!mViewer || !mViewer->CanEdit() || !mLayoutPolicy || !UsableScale(s))
        return false;
    // Taking off the image's offset turns a pane point into a map point: (120, 90) with an offset
    // of (20, -10) becomes (100, 100).
    const SPoint at = p - mImageOffset;
    return mLayoutPolicy->CanCreateAt(s, Point{SInt16(at.y), SInt16(at.x)}, GetParent(), x, y);
}

void MapPane::AttemptToCreate(const SEvent& e) {
    Node* container = GetParent();
    double x = 0.0, y = 0.0;
    // CanCreateHere also makes sure that there is a viewer, which the calls below use without a
    // test.
    if (!container || !CanCreateHere(e.Where(), x, y)) {
        SysBeep(10);
        return;
    }
    // The note made here and named at once goes again if it is left empty.
    const bool was = std::exchange(mCreating, true);
    // When both coordinates are zero the note is created by its place among the container's
    // children, next to the youngest; otherwise it is created at the given coordinates.
    if (x == 0.0 && y == 0.0)
        mViewer->CreateNode(container, container->YoungestSon());
    else
        mViewer->CreateNode(container, x, y);
    // The earlier value is put back, not plain false, so a call made while another note is being
    // created leaves that state as it found it.
    mCreating = was;
}
