#pragma once
// The map policy of the link-neighbourhood window: never magnified or shrunk, and its links
// always drawn.

#include "views/MapPolicy.h"

class IrisViewMapPolicy : public MapPolicy {
public:
    using MapPolicy::MapPolicy;
    bool CanMagnify() const override { return false; }
    bool CanShrink() const override { return false; }
    bool DrawingLinks() const override { return true; }
};
