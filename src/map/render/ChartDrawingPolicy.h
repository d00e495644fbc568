#pragma once
// The look of a chart: a framed box for each note, a box with a pointer on its right for a
// note with children, the elbow lines from each parent to its children, and which part of a
// box lies under a point: the widget, or where a dropped note would land.

#include "map/render/DrawingPolicy.h"
#include "platform/SPolygon.h"

class ChartDrawingPolicy : public DrawingPolicy {
public:
    // The parts of a box beyond the base vocabulary.
    static constexpr int kWidgetPart = 4;
    static constexpr int kBeforePart = 5;
    static constexpr int kAfterPart = 6;
    static constexpr int kInsidePart = 7;

    ChartDrawingPolicy() = default;
    ~ChartDrawingPolicy() override = default;

    using DrawingPolicy::Draw;
    void DrawNode(const LayoutInfo* info, const SRect& r, unsigned char expanded) const override;
    // The connectors, drawn after every box, from the viewed note down.
    void Finish(LayoutMap& map, const Node* note, const SRect& clip) const override;
    bool TrackWidget(const LayoutInfo* info) const override;
    int GetPart(const LayoutInfo* info, const SPoint& p) const override;
    // Inside the frame, clear of the dog-ear; kept as the record's title rectangle.
    SRect TitleRect(const LayoutInfo* info, const SRect& r) const override;
    void DrawTitle(const LayoutInfo* info, const SRect& r, bool selected) const override;
    // A folded corner at the box's bottom left.
    void DrawDogEar(const LayoutInfo* info, const SRect& r) const override;

    // The pointer on a parent's right edge; an empty rectangle for a leaf.
    virtual SRect WidgetRect(const LayoutInfo* info, const SRect& r) const;
    // The pointer is the shape's own; nothing more is drawn.
    virtual void DrawWidget(const LayoutInfo*, const SRect&, unsigned char) const {}
    virtual int DogEarSize(const LayoutInfo* info, const SRect& r) const;
    // The colour of a box's frame and lines.
    virtual PColor GetColor(const Node* node) const;
    // The strip a parent's box gives its pointer; 0 for a leaf.
    virtual int WidgetHeight(const LayoutInfo* info) const;
    // A triangle pointing right, filling the rectangle.
    virtual SPolygon WidgetPolygon(const SRect& r) const;
};
