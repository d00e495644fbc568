/*
 * Lays out a tree as an outline in two walks: the first gives each placed note a depth and a row
 * number, the second turns the depth into a left edge and a running height into the top. Both stop
 * at the edge of the tree under mRoot, which Layout sets first. The second walk adds to the
 * rectangles it finds, so they must be freshly sized before every Layout. Drops are turned into a
 * new parent and the sibling to follow.
 */
#include "map/render/OutlineLayoutPolicy.h"

#include "map/render/LayoutInfo.h"
#include "map/render/LayoutMap.h"
#include "map/render/PixelEdges.h"
#include "map/render/SubtreeWalk.h"
#include "map/render/TreeLayout.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "toolbox/framework/LException.h"

#include <vector>

bool OutlineLayoutPolicy::CanLayout(const Node* node) const { return node && !node->IsAdornment(); }

void OutlineLayoutPolicy::CalcSize(double scale, LayoutInfo* info, const Rect& frame) {
    if (!info)
        return;
    pixel_edges::Set(info->rect, 0, 0, frame.right - frame.left, pixel_edges::Truncate(scale));
}

void OutlineLayoutPolicy::Layout(double scale, const Node* root, LayoutMap& map, const Rect&) {
    mRoot = root;
    mRow = 0;
    if (!root)
        return;
    const LayoutInfo* info = ThrowIfNil_(map.Get(root));
    mExtraIndent = 0;
    mRowGap = 0;
    // Row height comes from the root's own record, which is why a missing one throws. A row 20
    // high indents each level by 40.
    mIndent = 2 * info->rect.Height();
    PlaceInChart(scale, root, map, 0);
    AdjustChart(scale, root, map);
}

int OutlineLayoutPolicy::PlaceInChart(double scale, const Node* first, LayoutMap& map, int depth) {
    // Each open level remembers the sibling to go on with once the current note's children
    // are placed.
    struct Level {
        const Node* next;
        int depth;
    };
    std::vector<Level> open;
    int placed = 0;
    const Node* note = first;
    int d = depth;
    for (;;) {
        while (note) {
            // Only the first level can leave the viewed tree: the rest are its descendants.
            if (open.empty() && note != mRoot && !(mRoot && note->IsDescendedFrom(mRoot))) {
                note = nullptr;
                break;
            }
            // At the top level the root has no next note, so its siblings stay out of the outline.
            const Node* next = note == mRoot && open.empty() ? nullptr : note->Brother();
            LayoutInfo* info = note->IsAdornment() ? nullptr : map.Get(note);
            // Skipping an adornment or a note without a record skips its descendants as well,
            // since its children are never reached.
            if (!info) {
                note = next;
                continue;
            }
            info->chartX = d;
            info->visible = 1;
            info->used = 1;
            info->inside = 0;
            info->shift = 0;
            // Rows are numbered with parents ahead of their children: a root with children A and
            // B, where A holds C, gives root 0, A 1, C 2, B 3.
            info->chartY = mRow++;
            ++placed;
            if (const Node* child = note->Son()) {
                if (info->expanded) {
                    // Pushed even when `next` is null; the empty level is then simply popped and
                    // the walk goes on further up. In the example above, B is kept at depth 1
                    // while C is placed at depth 2. The explicit stack means a deep tree does not
                    // deepen the call stack.
                    open.push_back({next, d});
                    note = child;
                    ++d;
                    continue;
                }
                // The children of a collapsed note take no row numbers, so the next sibling
                // follows directly.
                HideInChart(scale, child, map, d + 1);
            }
            note = next;
        }
        if (open.empty())
            return placed;
        note = open.back().next;
        d = open.back().depth;
        open.pop_back();
    }
}

void OutlineLayoutPolicy::HideInChart(double, const Node* note, LayoutMap& map, int) {
    tree_layout::HideFrom(note, map);
}

void OutlineLayoutPolicy::ForEachRow(const Node* start,
                                     const std::function<void(const Node*)>& visit) const {
    for (const Node* top = start; top; top = top->Brother()) {
        if (top != mRoot && !(mRoot && top->IsDescendedFrom(mRoot)))
            return;
        subtree_walk::Subtree(top, [&](const Node* n) {
            visit(n);
            return true;
        });
        if (top == mRoot)
            return;
    }
}

void OutlineLayoutPolicy::Indent(SRect& row, double depth, long long y) const {
    const long long x = pixel_edges::Truncate(double(mIndent + mExtraIndent) * depth);
    // Only the left edge moves in, so deeper rows get narrower. With a step of 40, depth 2 turns a
    // row from 0 to 500 into one from 80 to 500.
    pixel_edges::Set(row, row.Left() + x, row.Top() + y, row.Right(), row.Bottom() + y);
}

int OutlineLayoutPolicy::BreakAtPage(SRect& row) const {
    if (pageHeight <= 0)
        return 0;
    const int top = row.Top(), bottom = row.Bottom();
    // A row whose top and bottom fall on different pages moves to the start of the page its bottom
    // is on. With pages of 700, a row from 690 to 710 shifts by 10 to start at 700. A bottom at
    // exactly 700 already counts as the next page.
    if (top / pageHeight >= bottom / pageHeight)
        return 0;
    const long long shift = 1LL * pageHeight * (bottom / pageHeight) - top;
    pixel_edges::Offset(row, 0, shift);
    return int(shift);
}

void OutlineLayoutPolicy::AdjustChart(double, const Node* start, LayoutMap& map) {
    long long y = kTopMargin;
    ForEachRow(start, [&](const Node* n) {
        LayoutInfo* info = map.Get(n);
        if (!info)
            return;
        SRect row = info->rect;
        Indent(row, info->chartX, y);
        // A hidden row is placed at the current height but adds none of its own, so it leaves no
        // hole in the outline.
        if (info->visible)
            y += row.Height() + mRowGap;
        // The break's shift goes into the running height too; otherwise the next row would overlap
        // the one just pushed to a new page.
        y += BreakAtPage(row);
        info->rect = row;
    });
}

void OutlineLayoutPolicy::Expand(double, const Node* note, const Node*, LayoutMap& map, Rect&,
                                 unsigned char siblingsToo, unsigned char descendantsToo) {
    tree_layout::ToggleExpansion(note, map, siblingsToo != 0, descendantsToo != 0);
}

void OutlineLayoutPolicy::MoveTo(double, Node* target, int part, Point point, Node* moved,
                                 LayoutMap& map, const Rect&, bool duplicate, bool alias,
                                 const NodeVector& notes) {
    if (!target || !moved)
        Throw_(err_AssertFailed);
    const LayoutInfo* own = map.Get(moved);
    // Tells whether the note is being dragged downwards, by comparing the drop with the middle of
    // its present row. A note without a record counts as moving up.
    const bool down = own && point.v > (own->rect.Top() + own->rect.Bottom()) / 2;
    bool before = false;
    switch (part) {
    case kBeforePart:
    case kAboveIconPart:
        before = true;
        break;
    case kAfterPart:
    case kBelowIconPart:
        break;
    case kInsidePart:
    case kBackgroundPart:
        moved->MoveTo(target, nullptr, duplicate, alias, notes);
        return;
    default:
        // On any other part the direction decides: dragged down, the note lands after the target,
        // and dragged up, before it.
        before = !down;
        break;
    }
    Node* parent = target->IsRoot() ? nullptr : target->Father();
    // Nothing can stand beside the root, so such a drop changes nothing.
    if (!parent)
        return;
    // The place is given by the sibling to follow: the target itself for after, the target's elder
    // brother for before.
    moved->MoveTo(parent, before ? target->ElderBrother() : target, duplicate, alias, notes);
}

NodeVector OutlineLayoutPolicy::DoRangeSelect(Node* from, Node* to, LayoutMap& map) {
    return tree_layout::RangeInTreeOrder(from, to, map);
}
