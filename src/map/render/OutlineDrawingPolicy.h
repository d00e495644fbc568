#pragma once
// The look of a plain outline row: an expand triangle and the note's name, and which part of
// a row lies under a point: the check box, the triangle, the icon, the link widget, or where a
// dropped note would land.

#include "map/render/DrawingPolicy.h"

class PNGImage;

class OutlineDrawingPolicy : public DrawingPolicy {
public:
    // The parts of a row.
    static constexpr int kWidgetPart = 4;
    static constexpr int kBeforePart = 5;
    static constexpr int kAfterPart = 6;
    static constexpr int kInsidePart = 7;
    static constexpr int kLinkWidgetPart = 9;
    static constexpr int kIconPart = 14;
    static constexpr int kCheckboxPart = 23;
    // The triangle's square is a multiple of this.
    static constexpr int kWidgetStep = 16;

    // The first one loads the three triangle images, which every policy shares.
    OutlineDrawingPolicy();
    ~OutlineDrawingPolicy() override = default;

    using DrawingPolicy::Draw;
    // Hidden rows and rows outside the update rectangle draw nothing.
    void Draw(const LayoutInfo* info, const SRect& update, LayoutMap& map, bool selected,
              bool active) override;
    void DrawNode(const LayoutInfo* info, const SRect& row, unsigned char flag) const override;
    // Shows the triangle pressed while the mouse is over it; answers whether it was released
    // there.
    bool TrackWidget(const LayoutInfo* info) const override;
    bool TrackCheckbox(const LayoutInfo* info) const override;
    int GetPart(const LayoutInfo* info, const SPoint& p) const override;
    bool CanDropOnSelf() const override { return false; }
    SRect TitleRect(const LayoutInfo* info, const SRect& row) const override;

    virtual SRect WidgetRect(const LayoutInfo* info, const SRect& row) const;
    // Empty for text of 7 points or less.
    virtual SRect CheckboxRect(const LayoutInfo* info, const SRect& row) const;
    // None in a plain row.
    virtual SRect IconRect(const LayoutInfo* info, const SRect& row) const;
    virtual void DrawCheckbox(const LayoutInfo*, const SRect&, bool) const {}
    // The triangle, for notes that hold more than adornments.
    virtual void DrawExpandWidget(const LayoutInfo* info, const SRect& row, bool expanded,
                                  bool flag) const;
    // Multiplied onto light rows and lightening dark ones.
    virtual void DrawWidget(bool expanded, bool pressed, const SRect& r,
                            const PColor& background) const;
    using DrawingPolicy::GetBackgroundColor;
    // The view's background, unless the note chose an outline background of its own, which
    // then becomes the back colour.
    virtual PColor GetBackgroundColor(const Node* node) const;

    // HSV values above this draw the triangle multiplied, others lightened.
    static constexpr double kDarkValue = 30.0;

protected:
    static PNGImage& Arrow(bool expanded, bool pressed);
};
