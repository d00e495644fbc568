#pragma once
// The layout of a treemap: the viewed note fills the pane, and each note's children share
// its rectangle below a title band in equal slices, side by side and stacked by turns, down
// to rectangles too small to show.

#include "map/render/LayoutPolicy.h"
#include "platform/SRect.h"

#include <vector>

class TreemapLayoutPolicy : public LayoutPolicy {
public:
    // The margin around the viewed note and the gap between slices.
    static constexpr int kGap = 5;
    // A rectangle this narrow or short, or less, holds no note.
    static constexpr int kSmallest = 4;

    TreemapLayoutPolicy() = default;
    ~TreemapLayoutPolicy() override = default;

    // All the work: the map is cleared and the records made anew for the frame.
    void Prepare(double scale, const Node* root, LayoutMap& map, const Rect& frame,
                 int arrowSize) override;
    void Layout(double, const Node*, LayoutMap&, const Rect&) override {}
    // The deepest shown note whose rectangle holds the point.
    LayoutInfo* FindNodeAt(const SLocalPoint& point, const LayoutMap& map, bool deep) override;
    bool LayoutAfterResize() override { return true; }
    int AllowMargin() const override { return 0; }
    bool DrawItemsInTreeOrder() const override { return true; }
    // The target's rectangle holds one slot more than its children; the slot under the
    // point says after which child the dropped note goes.
    void MoveTo(double scale, Node* target, int part, Point point, Node* moved, LayoutMap& map,
                const Rect& frame, bool duplicate, bool alias, const NodeVector& notes) override;
    bool CanScroll() const override { return false; }
    bool RenewsRecords() const override { return true; }

    // The children that get slices: neither adornments nor separators.
    int CountChildren(const Node* note) const;
    // Slices the rectangle for the note and its descendants; 'nilP' when a record cannot be
    // made.
    void DoPrepare(const Node* note, LayoutMap& map, const SRect& rect, bool sideBySide);

private:
    // As DoPrepare; with `renew`, the map keeps no other record and those it keeps are as new.
    void Slice(const Node* note, LayoutMap& map, const SRect& rect, bool sideBySide, bool renew);

    // A rectangle still to slice.
    struct Pending {
        const Node* note;
        SRect rect;
        bool sideBySide;
    };
    // A placed note; plain data, so that sorting moves it cheaply.
    struct Placed {
        const Node* note;
        Rect rect;
        bool sideBySide;
        bool expanded;
    };
    // Lists kept from pass to pass, so that a large treemap does not ask for their memory
    // again.
    std::vector<Pending> mPending;
    std::vector<Placed> mPlaced;
    std::vector<Placed> mSorting;
    std::vector<const Node*> mChildren;
    std::vector<const Node*> mNotes;
};
