#pragma once
// Draws one row of a note list: the note's icon, its badge and its name, on white or, for a
// selected row, on a gradient of the note's outline colour.

#include "map/render/DrawingPolicy.h"

class NodeListDrawingPolicy : public DrawingPolicy {
public:
    NodeListDrawingPolicy() = default;
    ~NodeListDrawingPolicy() override = default;

    // Nothing without a record, a note or a drawing context.
    void DrawNode(const LayoutInfo* info, const SRect& r, unsigned char selected) const override;
    SRect TitleRect(const LayoutInfo* info, const SRect& r) const override;
    virtual SRect IconRect(const LayoutInfo* info, const SRect& r) const;
    virtual SRect BadgeRect(const LayoutInfo* info, const SRect& r) const;

    // Rows at most this wide show no icon and no badge.
    static constexpr int kNarrowRow = 149;
    static constexpr int kBadgeSize = 16;
};
