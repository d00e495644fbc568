#pragma once
// The map policy of map windows: pictures and adornments, zoom between the steps, and the
// scroll place kept by the map pane itself.

#include "views/MapPolicy.h"

class MapMapPolicy : public MapPolicy {
public:
    using MapPolicy::MapPolicy;
    bool DrawingShadow() const override { return false; }
    bool CanPastePicture() const override { return true; }
    bool HasAdornments() const override { return true; }
    bool CanMagnify() const override { return GetScale() < kLargestScale; }
    bool CanShrink() const override { return GetScale() > 1; }
    bool CanItemMenuCreateChildren() const override { return false; }
    void GetMapScrollPosition(SPoint32& p) const override;
    // The pane returns to the place it remembered; the point is not used.
    void SetMapScrollPosition(const SPoint32& p) override;
    void ScrollTo(const Node* note) override;
    void DontRecordScroll(bool on) override;
};
