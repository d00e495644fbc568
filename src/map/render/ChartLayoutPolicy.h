#pragma once
// The layout of a chart: the viewed note in column 0 and each generation of its descendants
// in the next column to the right, every note centred on the span of its shown children. It
// also answers how a chart expands, takes drops and selects ranges.

#include "map/render/LayoutPolicy.h"

#include <cstddef>
#include <string>
#include <vector>

class LayoutInfo;
class SFont;

class ChartLayoutPolicy : public LayoutPolicy {
public:
    static constexpr int kHorizontalGap = 16;
    static constexpr int kChartMargin = 10;

    ChartLayoutPolicy() = default;
    ~ChartLayoutPolicy() override = default;

    // Every note gets a record; only those that will be shown are measured.
    void Prepare(double scale, const Node* root, LayoutMap& map, const Rect& frame,
                 int arrowSize) override;
    void Layout(double scale, const Node* root, LayoutMap& map, const Rect& frame) override;
    // Toggles the note's expansion, and with it that of its descendants or its siblings.
    void Expand(double scale, const Node* note, const Node* other, LayoutMap& map, Rect& frame,
                unsigned char siblingsToo, unsigned char descendantsToo) override;
    int AllowMargin() const override { return kChartMargin; }
    // Parts 5, 6 and 7 put the dropped note before, after or inside the target; 'asrt'
    // without a target or a dropped note.
    void MoveTo(double scale, Node* target, int part, Point point, Node* moved, LayoutMap& map,
                const Rect& frame, bool duplicate, bool alias, const NodeVector& notes) override;
    bool CanExpand() const override { return true; }
    void Initialize() override { mRunning = 0; }
    void CalcSize(double scale, LayoutInfo* info, const Rect& frame) override;
    // Not adornments, nor separators without children.
    bool CanLayout(const Node* node) const override;
    bool InitiallyExpanded(const Node*, const Node*) const override { return true; }
    NodeVector DoRangeSelect(Node* from, Node* to, LayoutMap& map) override;

    // Places the note and its shown descendants; answers the vertical extent they take.
    // 'nilP' for a note to place that has no record.
    virtual int PlaceInChart(double scale, const Node* note, LayoutMap& map, int column);
    // Marks the note, its later siblings and all their descendants placed and not shown.
    virtual void HideInChart(double scale, const Node* note, LayoutMap& map, int column);
    // Turns columns and vertical positions into the records' rectangles.
    virtual void AdjustChart(double scale, const Node* root, LayoutMap& map);
    // Moves every descendant that has a record down by the offset.
    virtual void MoveDescendants(const Node* note, LayoutMap& map, int offset);

    // The box sizes at a scale: the text size, and the widths of a leaf and of a parent.
    static int TextSizeFor(double scale);
    static int WidgetWidthFor(double scale);

protected:
    // The height the text needs wrapped into the rectangle in the font.
    virtual int NeededHeight(const SFont& font, const std::string& text, const SRect& r) const;

private:
    // The record of a note PlaceInChart enters: the next of the records Prepare gathered, in
    // the same tree order, while the map is as Prepare left it; else looked up.
    LayoutInfo* PlacedRecord(const Node* note, const LayoutMap& map);

    // A note PlaceInChart placed: its record, its parent's index, how far it moves its
    // descendants and how far its ancestors moved it.
    struct PlacedNote {
        LayoutInfo* info;
        int parent; // -1 for the first
        long long shift;
        long long moved;
    };
    // A note whose children PlaceInChart is placing.
    struct OpenNote {
        const Node* note;
        int index; // in mPlaced
        int column;
        int extent; // the note's own: its box and the vertical gap
        long long children;
        const Node* next; // the next child to place
    };
    std::vector<PlacedNote> mPlaced;
    std::vector<OpenNote> mOpen;
    // What the last Prepare gathered, in tree order, and the map as it left it.
    std::vector<LayoutInfo*> mPrepared;
    std::size_t mNextPrepared = 0;
    const LayoutMap* mPreparedMap = nullptr;
    unsigned long mPreparedGeneration = 0;
    int mRunning = 0;
    int mColumnWidth = 0;
    int mHorizontalGap = kHorizontalGap;
    int mVerticalGap = 0;
    const Node* mRoot = nullptr;
};
