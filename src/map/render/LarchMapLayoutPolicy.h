#pragma once
// The layout of the application's map: notes sized by their own width and height and placed
// by their top-left corner; each container shows its children at its own interior scale,
// scrolled to where the user left its interior.

#include "map/render/MapLayoutPolicy.h"

class LarchMapLayoutPolicy : public MapLayoutPolicy {
public:
    // Adornments of no width or height are still this many pixels across.
    static constexpr int kSmallestAdornment = 6;
    static constexpr int kInset = 2;
    static constexpr int kSmallestMiniature = 4;

    using MapLayoutPolicy::MapLayoutPolicy;
    ~LarchMapLayoutPolicy() override = default;

    bool CanAnimateScale() const override { return true; }
    void RecordScrollPosition(Node* note, double x, double y) override;
    bool UpdateLayout(double scale, LayoutInfo* info, LayoutMap& map, const Rect& frame) override;
    void CalcSize(double scale, LayoutInfo* info, const Rect& frame) override;
    bool CanLayout(const Node* note) const override;
    void CalcInteriorSize(double scale, LayoutInfo* info, const Rect& area) override;
    bool DoLayout(double scale, LayoutInfo* info, LayoutMap& map, const Rect& frame) override;
    // The note's own interior scale; one that is not above zero, which would fold the
    // interior to nothing or turn it inside out, counts as the policy's.
    double InteriorScale(const Node* note) const override;

protected:
    bool InteriorPoint(double scale, Node* target, Point point, LayoutMap& map, double& x,
                       double& y) override;
};
