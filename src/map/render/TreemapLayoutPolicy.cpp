#include "map/render/TreemapLayoutPolicy.h"

#include "foundation/RadixSort.h"
#include "map/render/LayoutInfo.h"
#include "map/render/LayoutMap.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/SPortPoint.h"
#include "toolbox/framework/LException.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

int TreemapLayoutPolicy::CountChildren(const Node* note) const {
    int n = 0;
    for (const Node* child = note ? note->Son() : nullptr; child; child = child->Brother())
        n += CanLayout(child) ? 1 : 0;
    return n;
}

void TreemapLayoutPolicy::Prepare(double, const Node* root, LayoutMap& map, const Rect& frame,
                                  int) {
    Initialize();
    SRect inset(frame);
    inset = SRect(short(inset.Left() + kGap), short(inset.Top() + kGap),
                  short(inset.Right() - kGap), short(inset.Bottom() - kGap));
    const bool sideBySide = 2 * inset.Width() > 3 * inset.Height();
    // The map is cleared and the records made anew, in one walk over it that keeps the
    // records of the notes still placed where they are.
    Slice(root, map, inset, sideBySide, true);
}

void TreemapLayoutPolicy::DoPrepare(const Node* top, LayoutMap& map, const SRect& area,
                                    bool topSideBySide) {
    Slice(top, map, area, topSideBySide, false);
}

void TreemapLayoutPolicy::Slice(const Node* top, LayoutMap& map, const SRect& area,
                                bool topSideBySide, bool renew) {
    // Each level is at least two gaps smaller than its parent, so the depth is bounded by
    // the pane; a list of our own keeps the stack flat all the same.
    std::vector<Pending>& pending = mPending;
    std::vector<Placed>& placed = mPlaced;
    std::vector<const Node*>& children = mChildren;
    pending.assign(1, Pending{top, area, topSideBySide});
    placed.clear();
    while (!pending.empty()) {
        const Pending slice = pending.back();
        pending.pop_back();
        const Node* note = slice.note;
        const SRect& rect = slice.rect;
        if (rect.Height() <= kSmallest || rect.Width() <= kSmallest || !note || note->IsAdornment())
            continue;
        placed.push_back({note, *rect.GetMacRect(), slice.sideBySide, true});
        bool& expanded = placed.back().expanded;
        children.clear();
        for (const Node* child = note->Son(); child; child = child->Brother())
            if (CanLayout(child))
                children.push_back(child);
        const int n = int(children.size());
        if (n == 0)
            continue;
        const int left = rect.Left() + kGap, right = rect.Right() - kGap;
        const int topEdge = rect.Top() + kGap + textSize, bottom = rect.Bottom() - kGap;
        if (bottom < topEdge || right < left) {
            expanded = false;
            continue;
        }
        const int w = (right - left - kGap * n + kGap) / n;
        const int h = (bottom - topEdge - kGap * n + kGap) / n;
        SRect cell(short(left), short(topEdge), short(slice.sideBySide ? left + w : right),
                   short(slice.sideBySide ? bottom : topEdge + h));
        if (cell.Width() <= 0 || cell.Height() <= 0 || w < 0 || h < 0) {
            expanded = false;
            continue;
        }
        for (const Node* child : children) {
            pending.push_back({child, cell, !slice.sideBySide});
            if (slice.sideBySide)
                cell.Offset(short(w + kGap), 0);
            else
                cell.Offset(0, short(h + kGap));
        }
    }
    // The records are made in the map's own order, so that each goes in at its end and the
    // map's later walks read them from memory in the order it was handed out.
    radix_sort::SortBy(placed, mSorting,
                       [](const Placed& p) { return reinterpret_cast<std::uintptr_t>(p.note); });
    auto fill = [&](const Placed& p, LayoutInfo& info) {
        info.node = const_cast<Node*>(p.note);
        info.visible = 1;
        info.used = 1;
        info.inside = 0;
        info.sideBySide = p.sideBySide ? 1 : 0;
        info.expanded = p.expanded ? 1 : 0;
        info.rect = p.rect;
        info.scale = 36.0;
    };
    if (!renew) {
        for (const Placed& p : placed)
            fill(p, *ThrowIfNil_(map.CreateFor(p.note)));
        return;
    }
    std::vector<const Node*>& notes = mNotes;
    notes.clear();
    for (const Placed& p : placed)
        notes.push_back(p.note);
    // Each record is filled as the walk makes it, while it is at hand.
    map.Renew(notes, [&](std::size_t i, LayoutInfo& info) { fill(placed[i], info); });
}

LayoutInfo* TreemapLayoutPolicy::FindNodeAt(const SLocalPoint& point, const LayoutMap& map, bool) {
    LayoutInfo* found = nullptr;
    for (const auto& entry : map) {
        LayoutInfo* info = entry.second;
        if (!info || !info->visible || info->inside || !info->node ||
            !info->rect.PtInRect(point.point))
            continue;
        if (!found || info->node->IsDescendedFrom(found->node))
            found = info;
    }
    return found;
}

void TreemapLayoutPolicy::MoveTo(double, Node* target, int, Point point, Node* moved,
                                 LayoutMap& map, const Rect&, bool duplicate, bool alias,
                                 const NodeVector& notes) {
    if (!target || !moved)
        return;
    const int n = CountChildren(target);
    Node* after = nullptr;
    const LayoutInfo* info = map.Get(target);
    if (n > 0 && info) {
        const bool across = info->sideBySide != 0;
        const int size = across ? info->rect.Width() : info->rect.Height();
        const int offset = across ? point.h - info->rect.Left() : point.v - info->rect.Top();
        const int slot = size / (n + 1);
        // A rectangle smaller than its slots puts the note first; a point past the last slot
        // puts it last.
        const int k = slot > 0 && offset > 0 ? offset / slot : 0;
        if (k > n) {
            after = target->YoungestSon();
        } else if (k > 0) {
            after = target->Son();
            for (int i = 1; i < k && after; ++i)
                after = after->Brother();
        }
    }
    moved->MoveTo(target, after, duplicate, alias, notes);
}
