#pragma once
// Curved links: routed as the straight ones, then bent into a curve that leaves and enters
// the notes along their sides, unless the link asks to be drawn straight. The curves sampled
// are kept by what they are sampled from, so that a layout pass over links whose ends stayed
// where they were samples none of them again.

#include "map/render/PlainLinkPolicy.h"
#include "platform/SLine.h"

#include <cstddef>
#include <unordered_map>

class BezierLinkPolicy : public PlainLinkPolicy {
public:
    // Curves between points closer than this stay straight.
    static constexpr int kCurveThreshold = 20;
    // More curves than this kept, and they are all let go before the next is kept.
    static constexpr std::size_t kMostCurves = 8192;

    void LayoutLink(LinkInfo& info) override;
    void DoDrawLink(DC* dc, const LinkInfo& info) override;

private:
    // What a curve is sampled from.
    struct Ends {
        SInt16 h0, v0, h1, v1;
        double startSlope, endSlope;
        int priority;
        bool operator==(const Ends&) const = default;
    };
    struct EndsHash {
        std::size_t operator()(const Ends& e) const;
    };
    std::unordered_map<Ends, SLine, EndsHash> mCurves;
};
