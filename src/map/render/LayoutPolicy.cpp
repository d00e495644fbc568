/*
 * Supplies the default steps of a layout pass and the default answers about its results, which a
 * derived policy can replace one by one. Prepare collects the parent's subtree, gives each note a
 * record through PrepareRecord and sizes it through CalcSize; placing the records is left to the
 * derived Layout. Hit-testing and the menu list then read the rectangles and flags left in the
 * map. Those walks pass parked records by, so code that must reach every record recalls them
 * first.
 */
#include "map/render/LayoutPolicy.h"

#include "map/render/LayoutInfo.h"
#include "map/render/LayoutMap.h"
#include "map/render/PixelEdges.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/SPortPoint.h"
#include "platform/SRect.h"
#include "toolbox/gfx/QuickDraw.h"

void LayoutPolicy::Prepare(double scale, const Node* parent, LayoutMap& map, const Rect& frame,
                           int arrowSize) {
    Initialize();
    ConstNodeVector list;
    ListPostOrder(parent, list, true);
    StTextState keepTextState;
    for (int i = 0; i < list.size(); ++i)
        PrepareRecord(list[i], parent, map, arrowSize);
    // Sizing waits until every listed note has its record, so a CalcSize override can look up the
    // others. The list is in post-order, so children are sized before their father.
    for (int i = 0; i < list.size(); ++i)
        CalcSize(scale, map.Get(list[i]), frame);
}

LayoutInfo* LayoutPolicy::PrepareRecord(const Node* note, const Node* parent, LayoutMap& map,
                                        int arrowSize) const {
    LayoutInfo* info = map.Recall(note);
    // Only a note without a record gets these defaults; a record recalled or already present keeps
    // its visible and expanded flags.
    if (!info) {
        info = map.CreateFor(note);
        info->visible = 1;
        info->expanded = InitiallyExpanded(note, parent) ? 1 : 0;
        if (!CanLayout(note))
            info->visible = 0;
    }
    info->node = const_cast<Node*>(note);
    info->arrowSize = arrowSize;
    if (!KeepsTitleHeights())
        info->titleHeight = 0;
    return info;
}

void LayoutPolicy::ChangingLayout(LayoutMap& map, const Node* parent) {
    // The walk below would miss parked records, and they would keep the old policy's geometry.
    map.RecallAll();
    map.Touch();
    for (auto& entry : map) {
        LayoutInfo* info = entry.second;
        if (!info)
            continue;
        LayoutInfo fresh(info->node);
        fresh.expanded = info->expanded;
        info->titleStyle.reset();
        *info = fresh;
    }
    if (LayoutInfo* info = map.Get(parent)) {
        info->expanded = 1;
        info->visible = 1;
    }
}

LayoutInfo* LayoutPolicy::FindNodeAt(const SLocalPoint& point, const LayoutMap& map, bool deep) {
    const SPoint& p = point.point;
    LayoutInfo* best = nullptr;
    for (const auto& entry : map) {
        LayoutInfo* info = entry.second;
        if (!info || !info->visible || !info->rect.PtInRect(p))
            continue;
        if (info->inside) {
            if (info->IsAdornment() || !deep)
                continue;
            const Node* father = info->node ? info->node->Father() : nullptr;
            const LayoutInfo* container = map.Get(father);
            if (!container)
                return info;
            // A miniature is hit only where its container's open interior shows it: within the
            // container's rectangle but off its title.
            if (container->visible && container->expanded && container->rect.PtInRect(p) &&
                !container->titleRect.PtInRect(p))
                return info;
            continue;
        }
        // Overlapping notes compete whatever the depth, so that the one drawn on top wins
        // rather than the one that happens to come first in the map.
        if (!best) {
            best = info;
        } else if (best->IsAdornment() && !info->IsAdornment()) {
            // A note beats an adornment whichever the walk meets first; between two of a kind, the
            // newcomer must be above the best so far.
            best = info;
        } else if (best->IsAdornment() == info->IsAdornment() && IsAbove(info->node, best->node)) {
            best = info;
        }
    }
    return best;
}

LayoutInfo* LayoutPolicy::FindNodeNear(const SLocalPoint& point, const LayoutMap& map, int slack) {
    // A slack of 4 gives a reach of 9, so a point at x = 100 probes from 91 to 109. Working in
    // long long keeps the doubling from overflowing an int.
    const long long reach = 2LL * slack + 1;
    SRect probe;
    pixel_edges::Set(probe, point.point.x - reach, point.point.y - reach, point.point.x + reach,
                     point.point.y + reach);
    LayoutInfo* fallback = nullptr;
    for (auto entry = map.rbegin(); entry != map.rend(); ++entry) {
        LayoutInfo* info = entry->second;
        if (!info || !info->visible || info->inside || !info->node || !info->node->IsSelected())
            continue;
        if (!info->rect.Overlaps(probe))
            continue;
        if (!info->IsAdornment())
            return info;
        // An adornment is only held in reserve: the walk goes on, and a selected note that is no
        // adornment still wins.
        fallback = info;
    }
    return fallback;
}

double LayoutPolicy::Scale(double scale, double value) const {
    // With the standard of 36, a value of 10 at scale 72 becomes 20, and Unscale turns 20 back
    // into 10.
    const double standard = StandardScale();
    return standard == 0.0 ? value : value * scale / standard;
}

double LayoutPolicy::Unscale(double scale, double value) const {
    return scale == 0.0 ? value : value * StandardScale() / scale;
}

bool LayoutPolicy::CanCreateAt(double, const Point&, Node*, double& x, double& y) {
    x = 0.0;
    y = 0.0;
    return false;
}

void LayoutPolicy::ChooseScrollLoc(const Rect& r, long& h, long& v) const {
    // Goes through the virtual overload, so overriding that one changes both answers.
    const SPoint centre = ChooseScrollLoc(r);
    h = centre.x;
    v = centre.y;
}

SPoint LayoutPolicy::ChooseScrollLoc(const Rect& r) const { return SRect(r).Center(); }

NodeVector LayoutPolicy::NodesForContextualMenu(LayoutMap& map) {
    NodeVector notes;
    for (auto& entry : map) {
        const LayoutInfo* info = entry.second;
        if (info && info->visible && !info->inside && info->node) {
            notes.Add(info->node);
            // Tested after adding, so the list can reach 101 notes but no more.
            if (notes.size() > kMenuNotes)
                break;
        }
    }
    return notes;
}

void LayoutPolicy::ListPostOrder(const Node* node, ConstNodeVector& list, bool top) const {
    // Iterative, so that a deep outline cannot exhaust the stack: down the first children,
    // then each note once its subtree is listed, then across to the next sibling.
    if (!node)
        return;
    const Node* start = node;
    const Node* current = node;
    for (;;) {
        while (current->Son())
            current = current->Son();
        for (;;) {
            list.AddItem(current);
            if (current == start) {
                // With top false, the later siblings of the starting note are listed too, each
                // after its own subtree.
                if (top || !current->Brother())
                    return;
                start = current = current->Brother();
                break;
            }
            if (current->Brother()) {
                current = current->Brother();
                break;
            }
            // With no brother left, all the father's children are listed and he comes next. The
            // test against start keeps the climb from rising above it.
            current = current->Father();
        }
    }
}

SRect LayoutPolicy::AdjustedPageRect(const SRect& r, double) const { return r; }

NodeVector LayoutPolicy::RangeSelect(Node* a, Node* b, LayoutMap& map) {
    if (a && b && a != b) {
        // DoRangeSelect gets the note earlier in the outline first, whichever way round the two
        // were passed.
        if (static_cast<unsigned long>(b->GetOutlineOrder()) <
            static_cast<unsigned long>(a->GetOutlineOrder()))
            return DoRangeSelect(b, a, map);
        return DoRangeSelect(a, b, map);
    }
    NodeVector notes;
    if (a || b)
        notes.Add(a ? a : b);
    return notes;
}

void LayoutPolicy::CalcSize(double scale, LayoutInfo* info, const Rect&) {
    if (!info)
        return;
    // At scale 36 this gives a width of 72 and a height of 13.
    pixel_edges::Set(info->rect, 0, 0, pixel_edges::Truncate(2 * scale),
                     pixel_edges::Truncate(0.25 * scale + 4));
}

bool LayoutPolicy::CanLayout(const Node* node) const {
    return node && !node->IsAdornment() && !node->IsSeparator();
}

bool LayoutPolicy::IsAbove(Node* a, Node* b) const {
    if (!a || !b || a == b || a->Father() != b->Father())
        return false;
    // Only siblings have an order here; for notes under different fathers the answer is false both
    // ways round.
    for (const Node* n = a->Brother(); n; n = n->Brother()) {
        if (n == b)
            return true;
    }
    return false;
}

// The base range is just its two ends, with nothing between them.
NodeVector LayoutPolicy::DoRangeSelect(Node* first, Node* last, LayoutMap&) {
    NodeVector notes;
    notes.Add(first);
    notes.Add(last);
    return notes;
}
