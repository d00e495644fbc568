// Drops onto the pane: where a drag would land, whether it may, and what the drop of notes,
// colours, attributes and macros does.

#include "actions/BundleAttributeAction.h"
#include "actions/ChangeAttributeAction.h"
#include "document/LarchReader.h"
#include "hypertext/Hypertext.h"
#include "map/pane/MapCursor.h"
#include "map/pane/MapPane.h"
#include "map/render/DrawingPolicy.h"
#include "map/render/LayoutInfo.h"
#include "map/render/LayoutPolicy.h"
#include "model/Attribute.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/SPortPoint.h"
#include "toolbox/display/Display.h"
#include "toolbox/framework/LException.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/gfx/Region.h"
#include "views/Drag.h"
#include "views/DragFlavors.h"

namespace {

// Drop parts that land on a background: the map's own, the layout's, the viewed note's.
bool IsBackground(int part) {
    return part == DrawingPolicy::kBackgroundPart || part == DropTarget::kLayoutBackgroundPart ||
           part == DropTarget::kOwnBackgroundPart;
}

// The part a policy reports for a container's interior.
constexpr int kInteriorPart = 4;
// The highlight's width, inside the highlighted area.
constexpr int kHighlightWidth = 2;

bool FromThisApplication(DragAttributes attributes) {
    return (attributes & kDragInsideSenderApplication) != 0;
}

} // namespace

// Where a drag is.

SPoint MapPane::DropPoint(const Drag* drag) const {
    // Without a drag or its reference the point is global (0, 0), converted like any other.
    const DragReference reference = drag ? drag->GetDragReference() : nullptr;
    const Point global = reference ? reference->MouseLocation() : Point{};
    return PortToLocalPoint(GlobalToPortPoint(SPoint(global)));
}

SRect MapPane::LocalBounds(const Rect& global) const {
    const SPoint topLeft = PortToLocalPoint(GlobalToPortPoint(SPoint(global.left, global.top)));
    const SPoint botRight =
        PortToLocalPoint(GlobalToPortPoint(SPoint(global.right, global.bottom)));
    return SRect(topLeft.x, topLeft.y, botRight.x, botRight.y);
}

DropTarget MapPane::FindDropTarget(const Drag* drag, Node* dragged) const {
    const int background = mDrawingPolicy ? mDrawingPolicy->BackgroundPart() : 0;
    // An adornment lands on the background whatever lies under the mouse. The part comes from the
    // drawing policy, and the null node stands for no particular note.
    if (dragged && dragged->IsAdornment())
        return DropTarget(nullptr, background);
    const MapItem item = FindNodeAt(SLocalPoint(this, DropPoint(drag)), true);
    // The policy's part for an interior is translated to the drop target's own name for it; other
    // parts pass through unchanged.
    DropTarget target(item.node, item.part == kInteriorPart ? DropTarget::kIntoPart : item.part);
    if (!item.node)
        return target;
    // Over itself or over an adornment a dragged note counts as staying on its own background. For
    // drags without a note, dragged is null, so an adornment yields a target with no note.
    if (item.node == dragged || item.node->IsAdornment())
        return DropTarget(dragged, DropTarget::kOwnBackgroundPart);
    if (dragged) {
        // A note cannot go below itself, so a target among its descendants gives the empty target.
        if (item.node->IsDescendedFrom(dragged))
            return DropTarget();
        if (target.part == DropTarget::kIntoPart && !item.node->AcceptsDrop(dragged))
            return DropTarget();
    }
    // Nothing can lie beside the root, so any part of it other than its interior becomes the
    // background.
    if (item.node->IsRoot() && target.part != DropTarget::kIntoPart)
        return DropTarget(nullptr, background);
    return target;
}

bool MapPane::CanAcceptDrop(Node* note, DropTarget target) const {
    if (!note)
        Throw_(err_AssertFailed);
    // No target note, or the dragged note itself, means a drop on the note the pane shows, and the
    // rules below are then checked against that one.
    if (!target.node || target.node == note) {
        target = DropTarget(GetParent(), DropTarget::kOwnBackgroundPart);
        if (!target.node)
            Throw_(err_AssertFailed);
    }
    const Hypertext* mine = GetHypertext();
    if (note->GetHypertext() != mine || target.node->GetHypertext() != mine)
        return false;
    // A drop before or after a note does not go into it, so the note need not accept children; its
    // father is asked at the end.
    const bool beside =
        target.part == DropTarget::kBeforePart || target.part == DropTarget::kAfterPart;
    if (!target.node->AcceptsDrop(note) && !beside)
        return false;
    if (target.part == DropTarget::kOwnBackgroundPart && mDrawingPolicy &&
        !mDrawingPolicy->CanDropOnSelf())
        return false;
    // A move that would change nothing is refused: with A directly before B, A can be dropped
    // neither before B nor, in the same way, B after A.
    if (target.part == DropTarget::kBeforePart && target.node->ElderBrother() == note)
        return false;
    if (target.part == DropTarget::kAfterPart && target.node->Brother() == note)
        return false;
    if (target.node->IsDescendedFrom(note))
        return false;
    // The father has to accept the note for drops into the target as well as beside it; a target
    // without a father passes.
    const Node* father = target.node->Father();
    return !father || father->AcceptsDrop(note);
}

bool MapPane::CanAcceptDrop(Node* container, int part) const {
    // The null argument asks about a note that does not exist yet. If the container refuses it,
    // only a drop beside the container, into a father that accepts one, remains.
    if (!container || container->AcceptsDrop(nullptr))
        return true;
    const bool beside = part == DropTarget::kBeforePart || part == DropTarget::kAfterPart;
    return beside && container->Father() && container->Father()->AcceptsDrop(nullptr);
}

bool MapPane::RememberTarget(const DropTarget& target, bool compareParts) {
    const bool same = compareParts ? target == mDropTarget : target.node == mDropTarget.node;
    // The target is stored before the answer is given. A new target therefore gives false the
    // first time and can give true on the next call for the same one; stored later, it would not
    // match.
    mDropTarget = target;
    if (!same)
        return false;
    // A target without a note counts only if its part is one of the backgrounds, so the empty
    // target stays refused.
    return target.node || IsBackground(target.part);
}

void MapPane::AdjustCursorDrag(int kind) { MapCursor().Drag(kind); }

void MapPane::AdjustCursorDrag(const DropTarget& target) { AdjustCursorDrag(target.part); }

// The pane as a drop area.

bool MapPane::ItemIsAcceptable(DragReference drag, ItemReference item) {
    const std::unique_ptr<Drag> reader = Drag::Create(drag, item);
    // Scrolling comes before the test, so the target is looked for in the map as it lies after the
    // scroll.
    Autoscroll(*reader);
    return reader->IsAcceptable(this);
}

void MapPane::InsideDropArea(DragReference drag) {
    // The target changes as the mouse moves: each new one is refused once, then taken.
    Reconsider(drag);
}

void MapPane::ReceiveDragItem(DragReference drag, DragAttributes attributes, ItemReference item,
                              Rect& bounds) {
    if (Hypertext* hypertext = GetHypertext())
        hypertext->Validate();
    // The remembered target is cleared so that it does not carry over into a later drag. The drop
    // itself finds its target again from the mouse.
    mDropTarget = DropTarget();
    const std::unique_ptr<Drag> reader = Drag::Create(drag, item);
    reader->Accept(this, attributes, bounds);
}

void MapPane::HiliteDropArea(DragReference) {
    if (!FocusDraw())
        return;
    ApplyForeAndBackColors();
    toolbox::Region area;
    if (!mDropTarget.node) {
        // Without a target note the whole pane is outlined, from its frame grown by one.
        SRect frame = LocalFrame();
        frame.Inflate(1, 1);
        area = toolbox::Region::FromRect(*frame.GetMacRect());
    } else {
        LayoutInfo* info = FindInfoFor(mDropTarget.node);
        if (!info)
            Throw_(err_NilPointer);
        if (mDrawingPolicy)
            mDrawingPolicy->DragHighlightRegionFor(area, info, mDropTarget.part);
        // An outside highlight: the ring just around the area.
        const Rect b = area.Bounds();
        // Only the bounds of the policy's region are used, grown by the highlight's width on each
        // side. Bounds from 10 to 50 become 8 to 52; the inner rectangle below goes back to 10 to
        // 50, so the ring lies just outside.
        area = toolbox::Region::FromRect(
            Rect{SInt16(b.top - kHighlightWidth), SInt16(b.left - kHighlightWidth),
                 SInt16(b.bottom + kHighlightWidth), SInt16(b.right + kHighlightWidth)});
    }
    const Rect b = area.Bounds();
    const toolbox::Region inner = toolbox::Region::FromRect(
        Rect{SInt16(b.top + kHighlightWidth), SInt16(b.left + kHighlightWidth),
             SInt16(b.bottom - kHighlightWidth), SInt16(b.right - kHighlightWidth)});
    // Exclusive-or with the part inside the inner rectangle leaves the area without it, which is
    // the ring. It is kept in the member as well as painted.
    mHiliteArea = area.Xor(area.Intersect(inner));
    StColorState colours;
    const RGBColor ink = toolbox::Display::Get().SelectionColor();
    RGBForeColor(&ink);
    PaintRgn(&mHiliteArea);
}

// Notes.

bool MapPane::IsAcceptable(NativeDrag* drag) {
    if (drag->HasFlavor(kNodeDragFlavor)) {
        if (NativeItemIsAcceptable(drag))
            return true;
        // A note of this document that was refused as a move must not get a second chance through
        // the XML flavours of the same drag, which would bring it in as a copy.
        if (NativeItemIsOurs(drag))
            return false;
    }
    if (drag->HasFlavor(kXMLDragFlavor) || drag->HasFlavor(kXMLClipFlavor))
        return QuillfernClippingIsAcceptable(drag);
    return false;
}

bool MapPane::NativeItemIsOurs(NativeDrag* drag) const {
    NodeVector others;
    const Node* dragged = drag->GetNodeFlavorRecord(others);
    return dragged && dragged->GetHypertext() == GetHypertext();
}

bool MapPane::NativeItemIsAcceptable(NativeDrag* drag) {
    NodeVector others;
    Node* dragged = drag->GetNodeFlavorRecord(others);
    if (!dragged || dragged->GetHypertext() != GetHypertext())
        return false;
    const Node* viewed = GetParent();
    // If the pane shows something below the dragged note, no place in this pane can take it, so
    // the target is not even looked for.
    if (viewed && viewed->IsDescendedFrom(dragged)) {
        AdjustCursorDrag(0);
        return false;
    }
    const DropTarget target = FindDropTarget(drag, dragged);
    bool acceptable = CanAcceptDrop(dragged, target);
    // One unsuitable note refuses the whole drag, and so does a target that is itself among the
    // dragged notes.
    for (int i = 0; acceptable && i < others.size(); ++i)
        acceptable = others[i] && others[i] != target.node && CanAcceptDrop(others[i], target);
    if (!acceptable) {
        AdjustCursorDrag(0);
        return false;
    }
    AdjustCursorDrag(target);
    // Here the part counts too, so moving from before a note to after it makes a new target.
    return RememberTarget(target, true);
}

bool MapPane::QuillfernClippingIsAcceptable(NativeDrag* drag) { return CanCreateNodeFrom(drag); }

bool MapPane::CanCreateNodeFrom(const Drag* drag) {
    const DropTarget target = FindDropTarget(drag, nullptr);
    AdjustCursorDrag(target);
    return RememberTarget(target, false);
}

Node* MapPane::DroppedNote(NativeDrag* drag, DragAttributes attributes, const Rect& bounds,
                           NodeVector& others, bool& taken) {
    // There are three outcomes: a note of this document to be moved; null with taken true, when
    // another document's note was handed on as a clipping; null with taken false, when the drop is
    // refused.
    taken = false;
    if (!FromThisApplication(attributes)) {
        SysBeep(10);
        return nullptr;
    }
    Node* dragged = drag->GetNodeFlavorRecord(others);
    if (dragged && dragged->GetHypertext() != GetHypertext()) {
        ReceiveNativeClipping(drag, attributes, bounds);
        taken = true;
        return nullptr;
    }
    return dragged;
}

bool MapPane::Accept(NativeDrag* drag, DragAttributes attributes, const Rect& bounds) {
    NodeVector others;
    bool taken = false;
    Node* dragged = DroppedNote(drag, attributes, bounds, others, taken);
    if (!dragged)
        return taken;
    const bool option = drag->OptionKey();
    // Command is passed on only together with Option; by itself it has no effect on the drop.
    const bool command = option && drag->CommandKey();
    // The target and its acceptance are worked out afresh, because ReceiveDragItem has already
    // cleared the remembered one.
    const DropTarget target = FindDropTarget(drag, dragged);
    if (!CanAcceptDrop(dragged, target))
        return false;
    // Only the note under the mouse moves in these views.
    const SRect r = LocalBounds(bounds);
    DoDrop(dragged, target, r.Center(), r, option, command, NodeVector());
    return true;
}

void MapPane::DoDrop(Node* note, DropTarget target, SPoint point, SRect rect, bool option,
                     bool command, const NodeVector& others) {
    if (!note || !mLayoutPolicy)
        return;
    const int background = mDrawingPolicy ? mDrawingPolicy->BackgroundPart() : 0;
    // A note dropped on itself is simply moved on the background to where the mouse let go. The
    // lambda below reads the part changed here.
    if (target.node == note)
        target.part = background;
    double scale = 0.0;
    if (!UsableScale(scale))
        return;
    const bool onBackground = !target.node || target.node == note;
    const auto move = [&](Node* into, const SPoint& p, const SRect& r) {
        // The layout policy does the actual move; the three cases below differ only in the
        // receiving note and in whether the coordinates are shifted.
        mLayoutPolicy->MoveTo(scale, into, target.part, Point{SInt16(p.y), SInt16(p.x)}, note,
                              mLayoutMap, *r.GetMacRect(), option, command, others);
    };
    if (onBackground && (target.part == DrawingPolicy::kBackgroundPart ||
                         target.part == DropTarget::kOwnBackgroundPart)) {
        // The map's own coordinates start at the image's offset.
        SRect shifted = rect;
        shifted.Offset(-mImageOffset);
        // With an offset of (-50, 10), a drop at (150, 90) reaches the policy as (200, 80). The
        // point and the rectangle are shifted alike.
        move(GetParent(), point - mImageOffset, shifted);
    } else if (onBackground && target.part == DropTarget::kLayoutBackgroundPart) {
        move(GetParent(), point, rect);
    } else if (target.node && target.node != note) {
        move(target.node, point, rect);
        // The note's ancestors are opened so that it does not vanish into a collapsed branch.
        if (CanExpand())
            ExpandAncestors(note);
    }
}

void MapPane::ReceiveNativeClipping(Drag* drag, DragAttributes, const Rect& bounds) {
    const OSType flavor = drag->HasFlavor(kXMLDragFlavor) ? kXMLDragFlavor : kXMLClipFlavor;
    const long size = drag->GetSize(flavor);
    if (size <= 0)
        Throw_(err_AssertFailed);
    std::string xml(std::size_t(size), '\0');
    // If fewer or more bytes arrive than were announced, the clipping is dropped before anything
    // is parsed.
    if (drag->GetData(flavor, xml.data(), size) != size)
        return;
    const DropTarget target = FindDropTarget(drag, nullptr);
    Node* container = target.node;
    // A background stands for the note the pane shows; the empty target has no container, and
    // nothing is read.
    if (!container && IsBackground(target.part))
        container = GetParent();
    if (!container)
        return;
    // The notes are first read in at the container's youngest child, and DoDrop then moves them to
    // where the mouse let go.
    LarchReader reader(container, container->YoungestSon(), false);
    reader.Parse(xml);
    Node* first = reader.FirstNode();
    if (!first)
        return;
    const NodeVector read = reader.GetNodeList();
    // Out of sight until the drop puts it in place like a newly made note.
    first->Hide(true);
    const SRect r = LocalBounds(bounds);
    // The first note leads the move, and the whole list that was read goes along as the others.
    DoDrop(first, target, r.Center(), r, false, false, read);
}

// Colours, attributes and macros.

bool MapPane::IsAcceptable(ColorDrag* drag) {
    const DropTarget target = FindDropTarget(drag, nullptr);
    if (!target.node) {
        // A colour needs a note to land on. The miss is still remembered, so coming back to the
        // same note counts as a new target again.
        mDropTarget = target;
        return false;
    }
    return RememberTarget(target, false);
}

bool MapPane::Accept(ColorDrag* drag, DragAttributes attributes, const Rect&) {
    if (!FromThisApplication(attributes)) {
        SysBeep(10);
        return false;
    }
    const DropTarget target = FindDropTarget(drag, nullptr);
    Hypertext* hypertext = GetHypertext();
    if (!target.node || !hypertext)
        return false;
    NodeVector one;
    one.Add(target.node);
    hypertext->PostAction(new BundleColorAction(one, drag->Get()));
    return true;
}

namespace {

// Only a yes-or-no attribute that the user may change is set by dropping it on a note.
Attribute* SettableFlag(const Hypertext* hypertext, const std::string& name) {
    Attribute* attribute = hypertext && !name.empty() ? hypertext->GetAttribute(name) : nullptr;
    // Every failure gives null: no document, an empty or unknown name, another type, or an
    // attribute that the user may not edit.
    return attribute && attribute->GetType() == Attribute::kBooleanType && attribute->IsEditable()
               ? attribute
               : nullptr;
}

std::string DraggedAttributeName(const AttributeDrag* drag) {
    const Attribute* attribute = drag->GetAttribute();
    // When the drag carries no attribute object, its text is taken as the name.
    return attribute ? attribute->GetName() : drag->Get();
}

} // namespace

bool MapPane::IsAcceptable(AttributeDrag* drag) {
    // Only the attribute is judged, not the place, so the answer is the same all over the pane.
    return SettableFlag(GetHypertext(), DraggedAttributeName(drag)) != nullptr;
}

bool MapPane::Accept(AttributeDrag* drag, DragAttributes, const Rect&) {
    const std::string name = DraggedAttributeName(drag);
    if (!SettableFlag(GetHypertext(), name))
        return false;
    const DropTarget target = FindDropTarget(drag, nullptr);
    // The flag is set to true, not toggled. Over the background, or over a note that cannot be
    // edited, nothing is posted, yet the drop counts as taken.
    if (target.node && target.node->CanEdit())
        GetHypertext()->PostAction(new ChangeAttributeAction(target.node, name, "true"));
    return true;
}

bool MapPane::IsAcceptable(MacroDrag*) { return true; }

bool MapPane::Accept(MacroDrag* drag, DragAttributes attributes, const Rect&) {
    Hypertext* hypertext = GetHypertext();
    if (!FromThisApplication(attributes)) {
        SysBeep(10);
        return false;
    }
    const std::string name = drag->GetName();
    if (!hypertext || name.empty())
        return false;
    // The macro goes to the document under its own name, so the place of the drop plays no part.
    hypertext->SetMacro(name, drag->GetValue());
    hypertext->Changed(hypertext->Root(), 256);
    return true;
}
