#pragma once
// The drawing policy of a hierarchical view as hit-testing asks it: which part of a note lies
// under a point. The policy's drawing itself joins this class with the painters.

class LayoutInfo;
class SPoint;

class DrawingPolicy {
public:
    static constexpr int kTitlePart = 1;
    static constexpr int kBodyPart = 2;
    static constexpr int kLinkHandlePart = 8;
    // Parts above this lie outside the body: the resize handles.
    static constexpr int kLastBodyPart = 99;

    DrawingPolicy() = default;
    DrawingPolicy(const DrawingPolicy&) = delete;
    DrawingPolicy& operator=(const DrawingPolicy&) = delete;
    virtual ~DrawingPolicy() = default;

    // The part of the note under the point; the body wherever the policy draws no part.
    virtual int GetPart(const LayoutInfo*, const SPoint&) const { return kBodyPart; }
    virtual bool PartIsOutsideBody(int part) const {
        return part == kLinkHandlePart || part > kLastBodyPart;
    }
    virtual int BackgroundPart() const { return 0; }
};
