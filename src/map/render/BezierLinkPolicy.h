#pragma once
// Curved links: routed as the straight ones, then bent into a curve that leaves and enters
// the notes along their sides, unless the link asks to be drawn straight.

#include "map/render/PlainLinkPolicy.h"

class BezierLinkPolicy : public PlainLinkPolicy {
public:
    // Curves between points closer than this stay straight.
    static constexpr int kCurveThreshold = 20;

    void LayoutLink(LinkInfo& info) override;
    void DoDrawLink(DC* dc, const LinkInfo& info) override;
};
