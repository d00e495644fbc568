#pragma once
// The map policy of the chart and outline windows: separators, no links, zoom between the
// steps.

#include "views/MapPolicy.h"

class HMapPolicy : public MapPolicy {
public:
    using MapPolicy::MapPolicy;
    bool DrawingShadow() const override { return false; }
    bool DrawingLinks() const override { return false; }
    bool HasSeparators() const override { return true; }
    bool CanMagnify() const override { return GetScale() < kLargestScale; }
    bool CanShrink() const override { return GetScale() > 1; }
    bool CanItemMenuCreateChildren() const override { return true; }
};
