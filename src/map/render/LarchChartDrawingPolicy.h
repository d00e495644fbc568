#pragma once
// The application's chart look: boxes framed in each note's outline colour, and a link widget
// at the top right of a selected box.

#include "map/render/ChartDrawingPolicy.h"

class LarchChartDrawingPolicy : public ChartDrawingPolicy {
public:
    static constexpr int kLinkWidgetPart = 9;

    LarchChartDrawingPolicy() = default;
    ~LarchChartDrawingPolicy() override = default;

    void DrawNode(const LayoutInfo* info, const SRect& r, unsigned char expanded) const override;
    int GetPart(const LayoutInfo* info, const SPoint& p) const override;
    // The title is edited over the whole box.
    SRect TitleEditingRect(const LayoutInfo* info, const SRect& r, int column) const override;
    int TitleEditingIndent(const LayoutInfo* info, const SRect& r, int column) const override;
    SRect GetLinkWidgetRect(const LayoutInfo* info, const SRect& r) const override;
    PColor GetColor(const Node* node) const override;
};
