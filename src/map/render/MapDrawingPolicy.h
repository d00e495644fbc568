#pragma once
// The look of the plain map: every note a framed rectangle with a title strip at the top and
// a sunken body below it, and a container's children as miniature frames inside it.

#include "map/render/DrawingPolicy.h"

class MapDrawingPolicy : public DrawingPolicy {
public:
    MapDrawingPolicy() = default;
    ~MapDrawingPolicy() override = default;

    using DrawingPolicy::Draw;
    void Draw(const LayoutInfo* info, const SRect& update, LayoutMap& map, bool flag,
              bool active) override;
    void DrawNode(const LayoutInfo* info, const SRect& r, unsigned char expanded) const override;
    int GetPart(const LayoutInfo* info, const SPoint& p) const override;
    int BackgroundPart() const override { return kBackgroundPart; }
    // A strip of at most 15 pixels: a quarter of the note's height when that reaches 13.
    SRect TitleRect(const LayoutInfo* info, const SRect& r) const override;
    SRect BodyRect(const LayoutInfo* info, const SRect& r) const override;

    // A miniature: the frame with a doubled top edge.
    virtual void DrawInteriorNode(const LayoutInfo* info) const;
    // A sunken rim of three rings inside the body.
    virtual void DrawInteriorBevel(const LayoutInfo* info, const SRect& r) const;

    void SetBlendTitles(bool on) { mBlendTitles = on ? 1 : 0; }

protected:
    // The title, its rule and the body's rim are drawn at this grey weight.
    static constexpr unsigned long kTitleBlend = 49152;

    int mBlendTitles = 1;
};
