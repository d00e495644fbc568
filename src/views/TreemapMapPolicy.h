#pragma once
// The map policy of the treemap window: a hierarchical view's, never zoomed.

#include "views/HMapPolicy.h"

class TreemapMapPolicy : public HMapPolicy {
public:
    using HMapPolicy::HMapPolicy;
    bool CanMagnify() const override { return false; }
    bool CanShrink() const override { return false; }
};
