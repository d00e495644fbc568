#include "map/render/ChartLayoutPolicy.h"

#include "foundation/UnicodeString.h"
#include "map/render/LayoutInfo.h"
#include "map/render/LayoutMap.h"
#include "map/render/PixelEdges.h"
#include "map/render/SubtreeWalk.h"
#include "map/render/TreeLayout.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/SFont.h"
#include "toolbox/framework/LException.h"
#include "toolbox/gfx/QuickDraw.h"

#include <algorithm>
#include <vector>

namespace {

// The drop parts of a box.
constexpr int kBeforePart = 5;
constexpr int kAfterPart = 6;
constexpr int kInsidePart = 7;

LayoutInfo* RecordOf(const LayoutMap& map, const Node* note) { return ThrowIfNil_(map.Get(note)); }

} // namespace

int ChartLayoutPolicy::TextSizeFor(double scale) { return int(scale * 16.0 / 36.0 + 4.0); }

int ChartLayoutPolicy::WidgetWidthFor(double scale) { return int(scale * 0.25 + 8.0); }

bool ChartLayoutPolicy::CanLayout(const Node* node) const {
    if (!node || node->IsAdornment())
        return false;
    // A parent is laid out whatever it holds, so only a leaf's values are looked at.
    return node->HasChildren() || !node->IsSeparator();
}

void ChartLayoutPolicy::Prepare(double scale, const Node* root, LayoutMap& map, const Rect& frame,
                                int arrowSize) {
    Initialize();
    if (!root)
        return;
    // The descendants of a collapsed note keep records, which hold their own expansion, but
    // are not measured: they are not shown, and every pass measures the shown notes afresh.
    // Their records are parked below the collapsed note, so that while the tree keeps its
    // shape a pass goes past them without a look.
    map.RecallStale();
    std::vector<LayoutInfo*>& shown = mPrepared;
    shown.clear();
    mPreparedMap = nullptr;
    subtree_walk::Subtree(root, [&](const Node* note) {
        LayoutInfo* info = PrepareRecord(note, root, map, arrowSize);
        shown.push_back(info);
        if (info->expanded)
            return true;
        if (!map.HoldsParked(note))
            subtree_walk::Descendants(note, [&](const Node* hidden) {
                LayoutInfo* below = PrepareRecord(hidden, root, map, arrowSize);
                below->rect = SRect();
                below->visible = 0;
                map.Park(note, hidden);
                return true;
            });
        return false;
    });
    StTextState keepTextState;
    for (LayoutInfo* info : shown)
        CalcSize(scale, info, frame);
    mPreparedMap = &map;
    mPreparedGeneration = map.Generation();
    mNextPrepared = 0;
}

LayoutInfo* ChartLayoutPolicy::PlacedRecord(const Node* note, const LayoutMap& map) {
    // The placing walk visits a part of what Prepare visited, in the same order, so the
    // records come from a cursor over Prepare's rather than from a search of the map.
    if (mPreparedMap == &map && mPreparedGeneration == map.Generation()) {
        while (mNextPrepared < mPrepared.size() && mPrepared[mNextPrepared]->node != note)
            ++mNextPrepared;
        if (mNextPrepared < mPrepared.size())
            return mPrepared[mNextPrepared++];
        mPreparedMap = nullptr;
    }
    return RecordOf(map, note);
}

void ChartLayoutPolicy::CalcSize(double scale, LayoutInfo* info, const Rect&) {
    if (!info || !info->node)
        return;
    const Node* note = info->node;
    const int t = TextSizeFor(scale);
    const int w = int(scale * 4.0 + t);
    SRect box(0, 0, short(w), short(t + 2));
    SRect working = box;
    info->scale = scale;

    SFont font((unsigned long)note->NameFont());
    int face = note->GetBoolean("NameBold") ? bold : normal;
    if (note->IsAlias())
        face += italic;
    font.SetStyle(face);
    const int fontSize = t - 4;
    font.Size(fontSize);
    info->titleFontSize = fontSize;

    const bool parent = note->HasChildren();
    if (parent) {
        const int widget = WidgetWidthFor(scale);
        box.SetRight(box.Right() - widget);
        working.SetRight(working.Right() - widget);
    }
    const std::string name = note->DisplayName();
    const int indent = std::min(fontSize, 24);
    SRect text = working;
    text.SetLeft(text.Left() + indent);

    int th = info->titleHeight;
    if (fontSize > 8)
        th = NeededHeight(font, name, text) + 2;
    if (th > box.Height() && !parent) {
        const int wide = int(scale * 400.0 / 36.0);
        box.SetRight(box.Left() + wide);
        text.SetRight(text.Left() + wide - indent);
        th = NeededHeight(font, name, text);
    }
    if (th > working.Height())
        box.SetBottom(box.Top() + th);
    info->titleHeight = th;
    info->rect = box;
}

int ChartLayoutPolicy::NeededHeight(const SFont& font, const std::string& text,
                                    const SRect& r) const {
    return font.NeededHeight(UnicodeString(text, true), r);
}

void ChartLayoutPolicy::Layout(double scale, const Node* root, LayoutMap& map, const Rect&) {
    mRoot = root;
    const LayoutInfo* info = root ? map.Get(root) : nullptr;
    if (!info || !info->visible) {
        mPreparedMap = nullptr;
        return;
    }
    mColumnWidth = info->rect.Width();
    mHorizontalGap = kHorizontalGap;
    mVerticalGap = info->rect.Height() / 2 + 2;
    PlaceInChart(scale, root, map, 0);
    AdjustChart(scale, root, map);
    // Prepare's records serve the one pass that follows it.
    mPreparedMap = nullptr;
    mPrepared.clear();
}

int ChartLayoutPolicy::PlaceInChart(double scale, const Node* note, LayoutMap& map, int column) {
    if (!CanLayout(note))
        return 0;
    // Depth first with a stack of our own, so that a chain of any length is placed. A note
    // whose children take less room than itself moves them down; those moves are gathered per
    // note and applied once, after the whole subtree is placed. The lists are kept from pass
    // to pass, so that a large chart does not ask for their memory again.
    std::vector<PlacedNote>& placed = mPlaced;
    std::vector<OpenNote>& open = mOpen;
    placed.clear();
    open.clear();
    auto enter = [&](const Node* n, int col, int parent) {
        LayoutInfo* info = PlacedRecord(n, map);
        info->visible = 1;
        info->inside = 0;
        info->used = 1;
        placed.push_back({info, parent, 0, 0});
        const Node* first = n->Son();
        if (!info->expanded) {
            // Every child with its later siblings and their descendants, in one walk; parked
            // records are hidden already.
            if (first && !map.HoldsParked(n))
                HideInChart(scale, first, map, col + 1);
            first = nullptr;
        }
        open.push_back(
            {n, int(placed.size()) - 1, col, info->rect.Height() + mVerticalGap, 0, first});
    };
    enter(note, column, -1);
    long long result = 0;
    while (!open.empty()) {
        if (const Node* child = open.back().next) {
            open.back().next = child->Brother();
            if (CanLayout(child))
                enter(child, open.back().column + 1, open.back().index);
            continue;
        }
        const OpenNote done = open.back();
        open.pop_back();
        PlacedNote& p = placed[std::size_t(done.index)];
        LayoutInfo* info = p.info;
        const long long h = done.extent, s = done.children;
        info->chartX = done.column;
        long long extent = 0;
        if (s == 0) {
            info->chartY = double(mRunning);
            mRunning = int(mRunning + h);
            extent = h;
        } else if (s < h) {
            mRunning = int(h + (mRunning - s));
            p.shift += (h - s) / 2;
            info->chartY = double(mRunning - h);
            extent = h;
        } else {
            info->chartY = double(mRunning) - double(s) / 2.0 - double(h) / 2.0;
            extent = s;
        }
        if (open.empty())
            result = extent;
        else
            open.back().children += extent;
    }
    // Each note moves by what its ancestors moved their descendants; parents come first.
    for (PlacedNote& p : placed) {
        if (p.parent < 0)
            continue;
        const PlacedNote& above = placed[std::size_t(p.parent)];
        p.moved = above.moved + above.shift;
        p.info->chartY += double(p.moved);
    }
    return int(result);
}

void ChartLayoutPolicy::HideInChart(double, const Node* note, LayoutMap& map, int) {
    tree_layout::HideFrom(note, map);
}

void ChartLayoutPolicy::MoveDescendants(const Node* note, LayoutMap& map, int offset) {
    subtree_walk::Descendants(note, [&](const Node* n) {
        LayoutInfo* info = map.Get(n);
        if (!info)
            return false;
        info->chartY += offset;
        return true;
    });
}

void ChartLayoutPolicy::AdjustChart(double, const Node*, LayoutMap& map) {
    const double step = double(mColumnWidth) + mHorizontalGap;
    for (auto& entry : map) {
        LayoutInfo* info = entry.second;
        if (!info)
            continue;
        const long long x = pixel_edges::Truncate(step * info->chartX + kChartMargin);
        const long long y = pixel_edges::Truncate(info->chartY + kChartMargin);
        pixel_edges::Offset(info->rect, x, y);
    }
}

void ChartLayoutPolicy::Expand(double, const Node* note, const Node*, LayoutMap& map, Rect&,
                               unsigned char siblingsToo, unsigned char descendantsToo) {
    tree_layout::ToggleExpansion(note, map, siblingsToo != 0, descendantsToo != 0);
}

void ChartLayoutPolicy::MoveTo(double, Node* target, int part, Point, Node* moved, LayoutMap&,
                               const Rect&, bool duplicate, bool alias, const NodeVector& notes) {
    if (!target || !moved)
        Throw_(err_AssertFailed);
    Node* parent = nullptr;
    Node* after = nullptr;
    switch (part) {
    case kBeforePart:
    case kAfterPart:
        // The root has no siblings to join.
        if (target->IsRoot())
            return;
        parent = target->Father();
        after = part == kBeforePart ? target->ElderBrother() : target;
        break;
    case kInsidePart:
        parent = target;
        break;
    default:
        return;
    }
    if (!parent)
        return;
    moved->MoveTo(parent, after, duplicate, alias, notes);
}

NodeVector ChartLayoutPolicy::DoRangeSelect(Node* from, Node* to, LayoutMap& map) {
    return tree_layout::RangeInTreeOrder(from, to, map);
}
