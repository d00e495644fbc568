#pragma once
// The look of a treemap: each note a framed rectangle with a title band at its top, a grey
// body for a note whose children had no room, and the part under a point: title or body.

#include "map/render/DrawingPolicy.h"

class TreemapDrawingPolicy : public DrawingPolicy {
public:
    TreemapDrawingPolicy() = default;
    ~TreemapDrawingPolicy() override = default;

    using DrawingPolicy::Draw;
    void Draw(const LayoutInfo* info, const SRect& update, LayoutMap& map, bool flag,
              bool active) override;
    void DrawNode(const LayoutInfo* info, const SRect& r, unsigned char expanded) const override;
    int GetPart(const LayoutInfo* info, const SPoint& p) const override;
    // Inside the frame, as tall as the note's text size at the drawn scale, at most half.
    SRect TitleRect(const LayoutInfo* info, const SRect& r) const override;
    SRect BodyRect(const LayoutInfo* info, const SRect& r) const override;

    double TitleScale() const { return mScale; }

private:
    // The scale of the record drawn last, which sizes the title bands.
    mutable double mScale = 36.0;
};
