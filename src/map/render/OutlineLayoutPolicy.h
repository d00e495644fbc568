#pragma once
// The layout of a plain outline: the viewed note and its shown descendants as rows of one
// height, one row per note in tree order, each level indented by twice the first row's
// height. It also answers how an outline expands, takes drops and selects ranges.

#include "map/render/LayoutPolicy.h"

#include <functional>

class OutlineLayoutPolicy : public LayoutPolicy {
public:
    // Where the first row starts, and the room kept below the last.
    static constexpr int kTopMargin = 10;
    static constexpr int kBottomMargin = 144;
    // The drop parts of a row: before it, after it, inside it as the first child.
    static constexpr int kBeforePart = 5;
    static constexpr int kAfterPart = 6;
    static constexpr int kInsidePart = 7;
    static constexpr int kBackgroundPart = 10;
    static constexpr int kAboveIconPart = 15;
    static constexpr int kBelowIconPart = 16;

    OutlineLayoutPolicy() = default;
    ~OutlineLayoutPolicy() override = default;

    double StandardScale() const override { return 16.0; }
    void Layout(double scale, const Node* root, LayoutMap& map, const Rect& frame) override;
    void Expand(double scale, const Node* note, const Node* other, LayoutMap& map, Rect& frame,
                unsigned char siblingsToo, unsigned char descendantsToo) override;
    int BottomMargin() const override { return kBottomMargin; }
    int AllowMargin() const override { return 0; }
    // Parts 5 and 15 put the dropped note before the target, 6 and 16 after it, 7 and 10 in
    // it as its first child; any other part before or after it as the drag went up or down.
    // 'asrt' without a target or a dropped note.
    void MoveTo(double scale, Node* target, int part, Point point, Node* moved, LayoutMap& map,
                const Rect& frame, bool duplicate, bool alias, const NodeVector& notes) override;
    bool CanExpand() const override { return true; }
    // A click on a row selects its note, in create mode too: an outline's notes are made by
    // the commands that make them, or a double click below the rows.
    bool CanCreateIn(const Node*) const override { return false; }
    int Indentation() const override { return mIndent + mExtraIndent; }
    void Initialize() override { mRow = 0; }
    // Rows as wide as the frame and (int)scale high.
    void CalcSize(double scale, LayoutInfo* info, const Rect& frame) override;
    // Every note but adornments, separators included.
    bool CanLayout(const Node* node) const override;
    NodeVector DoRangeSelect(Node* from, Node* to, LayoutMap& map) override;

    // Gives `first`, its later siblings within the viewed tree and their shown descendants
    // their depth and row number, and hides what collapsed notes hold; answers the rows
    // placed. Iterative, so that a chain of any depth is placed.
    int PlaceInChart(double scale, const Node* first, LayoutMap& map, int depth);
    // The note, its later siblings and their descendants are not shown; 'nilP' for one
    // without a record.
    void HideInChart(double scale, const Node* note, LayoutMap& map, int depth);
    // Turns depths and row order into row rectangles, from the first row down.
    void AdjustChart(double scale, const Node* start, LayoutMap& map);

    const Node* Root() const { return mRoot; }

protected:
    // The rows from `start` in tree order: `start`, its later siblings within the viewed tree,
    // and all their descendants.
    void ForEachRow(const Node* start, const std::function<void(const Node*)>& visit) const;
    // The row moved down to the next page when it would straddle a page boundary; answers
    // the shift.
    int BreakAtPage(SRect& row) const;
    // The row's left edge at its depth, every row keeping the same right edge.
    void Indent(SRect& row, double depth, long long y) const;

    int mRow = 0;
    int mIndent = 0;
    int mExtraIndent = 0;
    int mRowGap = 0;
    const Node* mRoot = nullptr;
};
