#include "map/render/TreemapLayoutPolicy.h"

#include "map/render/LayoutInfo.h"
#include "map/render/LayoutMap.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/SPortPoint.h"
#include "toolbox/framework/LException.h"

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
    map.Clear();
    DoPrepare(root, map, inset, sideBySide);
}

void TreemapLayoutPolicy::DoPrepare(const Node* top, LayoutMap& map, const SRect& area,
                                    bool topSideBySide) {
    // Each level is at least two gaps smaller than its parent, so the depth is bounded by
    // the pane; a list of our own keeps the stack flat all the same.
    struct Slice {
        const Node* note;
        SRect rect;
        bool sideBySide;
    };
    std::vector<Slice> pending{{top, area, topSideBySide}};
    std::vector<const Node*> children;
    while (!pending.empty()) {
        const Slice slice = pending.back();
        pending.pop_back();
        const Node* note = slice.note;
        const SRect& rect = slice.rect;
        if (rect.Height() <= kSmallest || rect.Width() <= kSmallest || !note || note->IsAdornment())
            continue;
        LayoutInfo* info = ThrowIfNil_(map.CreateFor(note));
        info->node = const_cast<Node*>(note);
        info->visible = 1;
        info->used = 1;
        info->inside = 0;
        info->sideBySide = slice.sideBySide ? 1 : 0;
        info->expanded = 1;
        info->rect = rect;
        info->scale = 36.0;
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
            info->expanded = 0;
            continue;
        }
        const int w = (right - left - kGap * n + kGap) / n;
        const int h = (bottom - topEdge - kGap * n + kGap) / n;
        SRect cell(short(left), short(topEdge), short(slice.sideBySide ? left + w : right),
                   short(slice.sideBySide ? bottom : topEdge + h));
        if (cell.Width() <= 0 || cell.Height() <= 0 || w < 0 || h < 0) {
            info->expanded = 0;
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
